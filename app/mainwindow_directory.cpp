// Station directory: the genre tree, the station list from the catalogue, and tune-in.
#include "app/mainwindow.h"

#include "app/logging.h"
#include "app/nowplaying.h"
#include "covers/logolookup.h"
#include "desktop/mprisservice.h"
#include "desktop/notifier.h"
#include "dialogs/updatedlg.h"
#include "directory/stationdirectory.h"
#include "directory/stationprefs.h"
#include "directory/tunein.h"
#include "engine/audioengine.h"
#include "stream/stationtext.h"

#include <QAction>
#include <QActionGroup>
#include <QListView>
#include <QMenu>
#include <QMessageBox>

void MainWindow::connectStationList()
{
    // The list asks for a row's logo when it first shows the row.
    logos = new LogoLookup(&networkManager, this);
    StationListModel *model = directory->stationModel();
    connect(model, &StationListModel::logoWanted, logos, &LogoLookup::lookUp);
    connect(logos, &LogoLookup::found, model,
            [model](const QString &address, const QImage &logo) { model->setLogo(address, logo); });
    // Every list marks the favourites, whoever changed them.
    stationPrefs->setFavouritesChanged(
        [this] { directory->setFavourites(stationPrefs->favourites()); });
    directory->setFavourites(stationPrefs->favourites());

    // The now-playing area shows the logo of the station chosen last.
    connect(logos, &LogoLookup::found, this, [this](const QString &address, const QImage &logo) {
        if (address == playingLogo)
            nowPlaying->setLogo(logo);
    });

    // The desktop's media controls and the title notification show the station's logo until
    // a cover is found for the song (which replaces it).
    connect(engine, &AudioEngine::songStarted, this, [this] {
        const QString logo = directory->logoAddress(stationId);
        if (logo.isEmpty())
            return;
        const QString file = logos->cachedFile(logo);
        if (file.isEmpty()) {
            logos->lookUp(logo);
            return;
        }
        mpris->setArtUrl(QUrl::fromLocalFile(file));
        notifier->updateCover(file);
    });
}

void MainWindow::showStationLogo()
{
    playingLogo = directory->logoAddress(stationId);
    nowPlaying->setLogo(QImage());
    if (!playingLogo.isEmpty())
        logos->lookUp(playingLogo);
}

void MainWindow::currentGenreChanged(const QModelIndex &current)
{
    const QVariant own = current.data(ListingRole);
    if (own.isValid()) {
        listKept(Listing(own.toInt()));
        return;
    }
    const QString genre = current.data().toString();
    if (genre.isEmpty())
        return;
    // A failing query keeps the list as it was.
    if (!directory->listGenre(genre))
        return;
    listing = Listing::Genre;
    // A new list has no current station, and a reset model says nothing of it.
    listReplaced();
}

void MainWindow::currentStationChanged(const QModelIndex &current)
{
    updatePlayStop();
    if (!current.isValid())
        return;
    const QString id = current.data(StationListModel::IdRole).toString();
    // A kept station the catalogue does not know plays from the address kept with it.
    const QString url = id.isEmpty() ? current.data(StationListModel::AddressRole).toString()
                                     : directory->stationAddress(id);
    if (url.isEmpty())
        return;
    const KeptStation kept = directory->keptStation(current.row());
    engine->resetFormatRefusals();
    engine->setTitleEncoding(stationPrefs->titleEncoding(kept.key));
    playCutOffsets(kept.key);
    stationId = id;
    showStationLogo();
    playedAddress = id.isEmpty() ? url : QString();
    stationName = current.data().toString();
    // The user's choice wins over a tune-in still on its way.
    tuner->cancel();
    stopStream();
    startStream(url);
    rememberWhenPlaying(kept);
    showStationDetails();
}

void MainWindow::tuneIn(const QString &id)
{
    // A station opened by its address has nobody to ask for a newer one.
    if (id.isEmpty() && !playedAddress.isEmpty()) {
        stopStream();
        startStream(playedAddress);
        return;
    }
    playedAddress.clear();
    if (id != stationId || stationName.isEmpty())
        stationName = currentStationName();
    stationId = id;
    showStationLogo();
    stopStream();
    const StationOrigin origin = directory->stationOrigin(id);
    const QString stored =
        origin.source != ClassicSource ? directory->stationAddress(id) : QString();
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
    if (!directory->reopen()) {
        qCDebug(lcApp) << directory->errorText();
        return;
    }
    directory->setFavourites(stationPrefs->favourites());
    listReplaced();
    // The listener's own stations are matched to the new catalogue's rows.
    relistKept();
}

QString MainWindow::currentStationName() const
{
    return stationList->currentIndex().data().toString();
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
    const QModelIndex index = stationList->indexAt(pos);
    if (!index.isValid())
        return;
    std::unique_ptr<QMenu> menu(
        stationMenu(index.data(StationListModel::IdRole).toString(), index.row()));
    menu->exec(stationList->viewport()->mapToGlobal(pos));
}

QMenu *MainWindow::stationMenu(const QString &id, int row)
{
    auto *menu = new QMenu(this);
    if (row >= 0)
        addFavouriteEntries(menu, row);
    QMenu *encodings = menu->addMenu(tr("Title encoding"));
    auto *group = new QActionGroup(encodings);
    const QString key = row >= 0 ? directory->keptStation(row).key : directory->stationKey(id);
    const QByteArray chosen = stationPrefs->titleEncoding(key);
    const auto add = [&](const QString &label, const QByteArray &name) {
        QAction *action = encodings->addAction(label);
        action->setCheckable(true);
        action->setChecked(name == chosen);
        action->setData(name);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, id, key, name] { setStationTitleEncoding(id, key, name); });
    };
    add(tr("Automatic"), QByteArray());
    encodings->addSeparator();
    for (const TitleEncoding &encoding : titleEncodings())
        add(encoding.label, encoding.name);
    addCutOffsetEntries(menu, key);
    menu->addAction(tr("Record in background"), this,
                    [this, id, row] { recordStationInBackground(id, row); });
    return menu;
}

void MainWindow::setStationTitleEncoding(const QString &id, const QString &key,
                                         const QByteArray &encoding)
{
    if (key.isEmpty() || !stationPrefs->setTitleEncoding(key, encoding)) {
        showNotice(tr("The title encoding could not be kept: %1").arg(stationPrefs->path()));
        return;
    }
    if (id == stationId && (!id.isEmpty() || key == QLatin1String("address:") + playedAddress))
        engine->setTitleEncoding(encoding);
}
