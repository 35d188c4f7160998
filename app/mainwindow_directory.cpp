// Station directory: the genre tree, the station list from the catalogue, and tune-in.
#include "app/mainwindow.h"

#include "app/logging.h"
#include "dialogs/updatedlg.h"
#include "directory/genretree.h"
#include "directory/stationcatalog.h"
#include "directory/stationprefs.h"
#include "directory/tunein.h"
#include "playback/player.h"
#include "stream/stationtext.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QListWidget>
#include <QMenu>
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
    player->setTitleEncoding(stationPrefs->titleEncoding(stationKey(db, id)));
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

void MainWindow::stationContextMenu(const QPoint &pos)
{
    const QListWidgetItem *item = stationList->itemAt(pos);
    if (!item)
        return;
    std::unique_ptr<QMenu> menu(stationMenu(item->data(Qt::UserRole).toString()));
    menu->exec(stationList->viewport()->mapToGlobal(pos));
}

QMenu *MainWindow::stationMenu(const QString &id)
{
    auto *menu = new QMenu(this);
    QMenu *encodings = menu->addMenu(tr("Title encoding"));
    auto *group = new QActionGroup(encodings);
    const QByteArray chosen = stationPrefs->titleEncoding(stationKey(db, id));
    const auto add = [&](const QString &label, const QByteArray &name) {
        QAction *action = encodings->addAction(label);
        action->setCheckable(true);
        action->setChecked(name == chosen);
        action->setData(name);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, id, name] { setStationTitleEncoding(id, name); });
    };
    add(tr("Automatic"), QByteArray());
    encodings->addSeparator();
    for (const TitleEncoding &encoding : titleEncodings())
        add(encoding.label, encoding.name);
    return menu;
}

void MainWindow::setStationTitleEncoding(const QString &id, const QByteArray &encoding)
{
    const QString key = stationKey(db, id);
    if (key.isEmpty() || !stationPrefs->setTitleEncoding(key, encoding)) {
        showNotice(tr("The title encoding could not be kept: %1").arg(stationPrefs->path()));
        return;
    }
    if (id == stationId)
        player->setTitleEncoding(encoding);
}
