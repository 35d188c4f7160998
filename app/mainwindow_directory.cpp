// Station directory: the genre tree, the station list from the catalogue, and tune-in.
#include "app/mainwindow.h"

#include "app/logging.h"
#include "directory/genretree.h"
#include "directory/stationcatalog.h"
#include "directory/tunein.h"
#include "dialogs/updatedlg.h"
#include "playback/player.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QSqlError>
#include <QTreeWidget>

void MainWindow::loadGenres()
{
    QFile file(QStringLiteral(":/genres.xml"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    GenreTree::load(&file, genreTree);
    file.close();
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
        qCDebug(lcApp) << error;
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
        qCDebug(lcApp) << error;
        return;
    }
    if (url.isEmpty())
        return;
    player->resetFormatRefusals();
    stationId = id;
    stationName = current->text();
    // The user's choice wins over a tune-in still on its way.
    tuner->cancel();
    stopStream();
    startStream(url);
}

void MainWindow::tuneIn(const QString &id)
{
    if (id != stationId || stationName.isEmpty())
        stationName = currentStationName();
    stationId = id;
    stopStream();
    StationOrigin origin;
    QString stored;
    QSqlError error;
    // A failed look-up leaves the classic tune-in, as for catalogues without origins.
    if (!queryStationOrigin(db, id, &origin, &error))
        qCDebug(lcApp) << error;
    if (origin.source != ClassicSource && !queryStationAddress(db, id, &stored, &error))
        qCDebug(lcApp) << error;
    tuner->tuneIn(id, origin, stored);
}

void MainWindow::updateStations()
{
    updateDlg->start(radioBrowserUrl, bundledCatalog);
}

void MainWindow::catalogUpdated()
{
    // The update renamed a new file over the user's catalogue; a connection to the old file
    // would keep reading the old stations.
    db.close();
    db.setDatabaseName(stationCatalogPath());
    if (!db.open()) {
        qCDebug(lcApp) << db.lastError();
        return;
    }
    currentGenreChanged(genreTree->currentItem(), nullptr);
}

QString MainWindow::currentStationName() const
{
    const QListWidgetItem *current = stationList->currentItem();
    return current ? current->text() : QString();
}

void MainWindow::stationAddressFound(const QString &address)
{
    // A stream may have been started since the request went out: only one stream may feed
    // the decoder.
    stopStream();
    startStream(address);
}

void MainWindow::stationUnavailable()
{
    QMessageBox::information(this, QStringLiteral("Tunecatch"),
                             tr("This station is temporarily unavailable!"));
}
