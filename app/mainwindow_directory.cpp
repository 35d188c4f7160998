// Station directory: the genre tree, the station catalogue, tune-in and the dispatch of web
// replies to their handlers.
#include "app/mainwindow.h"

#include "app/logging.h"
#include "directory/genretree.h"
#include "directory/playlist.h"
#include "directory/resphandler.h"
#include "directory/stationcatalog.h"

#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QNetworkReply>
#include <QSqlError>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace
{
bool isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
} // namespace

void MainWindow::loadGenres()
{
    QFile file(QStringLiteral(":/genres.xml"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    GenreTree::load(&file, genreTree);
    file.close();
}

void MainWindow::readGenre(QXmlStreamReader &xml, QTreeWidgetItem *parent)
{
    GenreTree::readGenre(xml, genreTree, parent);
}

QString MainWindow::sqlString(const QString &text) const
{
    return ::sqlString(db, text);
}

void MainWindow::currentGenreChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    Q_UNUSED(previous);
    if (!current)
        return;
    const QString genre = current->text(0);
    if (genre.isEmpty())
        return;
    QList<StationRow> rows;
    QSqlError error;
    if (!queryGenreStations(db, genre, &rows, &error)) {
        qCDebug(lcDirectory) << error;
        return;
    }
    stationList->clear();
    fillStationList(stationList, rows);
}

void MainWindow::currentStationChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    Q_UNUSED(previous);
    if (!current) {
        playPauseAct->setEnabled(false);
        return;
    }
    playPauseAct->setEnabled(true);
    const QString id = current->data(Qt::UserRole).toString();
    QString url;
    QSqlError error;
    if (!queryStationAddress(db, id, &url, &error)) {
        qCDebug(lcDirectory) << error;
        return;
    }
    if (url.isEmpty())
        return;
    formatRefusals = 0;
    stationId = id;
    stopStream();
    startStream(url);
}

void MainWindow::tuneIn(const QString &id)
{
    stationId = id;
    stopStream();
    // The identifier is percent-encoded so that no catalogue entry can add to or change the
    // request; the catalogue's plain numbers pass unchanged.
    tuneInUrl = QUrl(directoryUrl + QStringLiteral("/sbin/tunein-station.pls?id=%1")
                                        .arg(QString::fromLatin1(QUrl::toPercentEncoding(id))));
    sendRequest(tuneInUrl, stationHandler);
    setCursor(Qt::WaitCursor);
}

void MainWindow::handleStationReply(QNetworkReply *reply)
{
    if (reply->request().url() != tuneInUrl) {
        stopStream();
        return;
    }
    setCursor(Qt::ArrowCursor);
    const TuneInPlaylist playlist = TuneInPlaylist::parse(reply->readAll());
    if (!playlist.available()) {
        QMessageBox::information(this, QStringLiteral("Tunecatch"),
                                 tr("This station is temporarily unavailable!"));
        return;
    }
    // A stream may have been started since the request went out (a station chosen from the
    // list, or an earlier answer): only one stream may feed the decoder.
    stopStream();
    startStream(playlist.address);
}

void MainWindow::sendRequest(const QUrl &url, RespHandler *handler, int redirects)
{
    QNetworkRequest request(url);
    request.setOriginatingObject(handler);
    request.setAttribute(QNetworkRequest::User, redirects);
    networkManager.get(request);
}

void MainWindow::replyFinished(QNetworkReply *reply)
{
    auto *handler = qobject_cast<RespHandler *>(reply->request().originatingObject());
    if (!handler)
        return;
    const QString location = QString::fromLatin1(reply->rawHeader("Location"));
    if (!location.isEmpty()) {
        const int redirects = reply->request().attribute(QNetworkRequest::User).toInt() + 1;
        const QUrl target(location);
        if (redirects <= maxRedirects && isWebUrl(target)) {
            sendRequest(target, handler, redirects);
            return;
        }
        // Not followed: too many in a row, or an address that is not a web one. The handler
        // gets the reply as a failure, with an empty body.
        qCDebug(lcDirectory) << "Redirect not followed:" << location << "after" << redirects - 1
                             << "redirects";
        reply->readAll();
    }
    handler->handle(reply);
}
