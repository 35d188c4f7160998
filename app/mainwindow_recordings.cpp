// Background and scheduled recordings: the Recordings panel, "Record in background", the
// schedules and the notification area.
#include "app/mainwindow.h"

#include "app/hearddock.h"

#include "app/nowplaying.h"
#include "app/recordingsdock.h"
#include "app/songsdock.h"
#include "app/songslides.h"
#include "desktop/notifier.h"
#include "dialogs/optionsdlg.h"
#include "dialogs/scheduledlg.h"
#include "dialogs/wishlistdlg.h"
#include "directory/keptsongs.h"
#include "directory/openaddress.h"
#include "directory/schedulestore.h"
#include "directory/stationdirectory.h"
#include "directory/stationprefs.h"
#include "directory/wishliststore.h"
#include "engine/audioengine.h"
#include "engine/recordingoptions.h"
#include "engine/schedulerunner.h"
#include "recording/songtags.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

void MainWindow::createRecordings()
{
    recordingsDock = new RecordingsDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, recordingsDock);
    // The strip keeps the room until there is something to list beside the station that
    // plays; View > Recordings shows the panel at any time.
    recordingsDock->hide();
    // The songs kept, in a tab beside the recordings.
    songsDock = new SongsDock(QString(), this);
    addDockWidget(Qt::BottomDockWidgetArea, songsDock);
    tabifyDockWidget(recordingsDock, songsDock);
    songsDock->hide();
    fileMenu->insertAction(exitAct, songsDock->openMusicFolderAction());

    scheduleStore = std::make_unique<ScheduleStore>();
    scheduleRunner = std::make_unique<ScheduleRunner>(
        [] { return QDateTime::currentDateTime(); },
        [this](const Schedule &s, const QDateTime &end) {
            const qint64 schedule = s.id;
            const int recording =
                recordInBackground(s.address, s.stationName, QLatin1String("address:") + s.address,
                                   [this, schedule, end](int started) {
                                       if (!started) {
                                           scheduleRunner->startFailed(schedule);
                                       } else if (scheduleRunner->attach(schedule, started)) {
                                           recordingsDock->setEnd(started, end);
                                       } else {
                                           // The run ended while its playlist was read.
                                           engine->stopRecording(started);
                                       }
                                   });
            if (recording > 0)
                recordingsDock->setEnd(recording, end);
            return recording;
        },
        [this](int recording) { engine->stopRecording(recording); });
    scheduleTimer = new QTimer(this);
    scheduleTimer->setSingleShot(true);
    // A coarse timer may fire a little early or late; a recording starts and stops on time.
    scheduleTimer->setTimerType(Qt::PreciseTimer);

    scheduleAct = new QAction(tr("&Scheduled recordings..."), this);
    scheduleAct->setStatusTip(tr("Record stations at set times"));
    connect(scheduleAct, &QAction::triggered, this, &MainWindow::editSchedules);
    editMenu->addSeparator();
    editMenu->addAction(scheduleAct);

    wishlistStore = std::make_shared<WishlistStore>();
    wishlistAct = new QAction(tr("&Wishlist..."), this);
    wishlistAct->setStatusTip(tr("The songs kept from the stations you watch"));
    connect(wishlistAct, &QAction::triggered, this, &MainWindow::editWishlist);
    editMenu->addAction(wishlistAct);
    addToWishlistAct = new QAction(tr("Add playing song to w&ishlist"), this);
    addToWishlistAct->setStatusTip(tr("Keep this song whenever a watched station plays it"));
    connect(addToWishlistAct, &QAction::triggered, this, &MainWindow::addPlayingToWishlist);
    editMenu->addAction(addToWishlistAct);
    // A right-click on the song now playing offers it too.
    nowPlaying->addAction(addToWishlistAct);
    nowPlaying->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Exit ends the program also when closing the window would only hide it.
    disconnect(exitAct, &QAction::triggered, qApp, nullptr);
    connect(exitAct, &QAction::triggered, this, &MainWindow::quit);
}

void MainWindow::quit()
{
    if (!tray) {
        QApplication::closeAllWindows();
        return;
    }
    quitting = true;
    // Closed, the window is deleted later; without a visible window the program would not
    // end by itself, since the notification area keeps it running.
    if (close())
        QCoreApplication::quit();
    else
        quitting = false;
}

void MainWindow::connectRecordings()
{
    connect(engine, &AudioEngine::recordingChanged, this, &MainWindow::recordingChanged);
    connect(recordingsDock, &RecordingsDock::stopRequested, engine, &AudioEngine::stopRecording);
    // Stopping a watched station by hand ends its watch, also after a restart.
    connect(recordingsDock, &RecordingsDock::stopRequested, this, [this](int id) {
        const QString key = watchedRecordings.key(id);
        if (!key.isEmpty())
            wishlistStore->unwatch(key);
    });
    connect(recordingsDock, &RecordingsDock::stopPlayerRequested, this, [this] {
        if (engine->isActive())
            playPause();
    });
    connect(this, &MainWindow::stateTextChanged, this, &MainWindow::updatePlayerRow);
    connect(engine, &AudioEngine::songStarted, this, [this](quint64, const QString &title) {
        playerTitle = title;
        playerTitleStation = stationName;
        updatePlayerRow();
    });
    connect(scheduleTimer, &QTimer::timeout, this, &MainWindow::runSchedules);

    // The songs kept reach the panel also while the engine shuts down, after the window no
    // longer listens to it.
    songsDock->setMusicFolder(settings.musicFolder);
    recordingsDock->setMusicFolder(settings.musicFolder);
    connect(optionsDlg, &OptionsDlg::optionsAccepted, this, [this] {
        songsDock->setMusicFolder(settings.musicFolder);
        recordingsDock->setMusicFolder(settings.musicFolder);
    });
    // After the window's own slots, which tell the engine.
    connect(autoRecAct, &QAction::triggered, this, &MainWindow::updatePlayerRow);
    connect(saveCurrentAct, &QAction::triggered, this, &MainWindow::updatePlayerRow);
    connect(engine, &AudioEngine::songKept, recordingsDock,
            [dock = recordingsDock](int recording, quint64, const QString &, const QString &path) {
                if (recording == 0)
                    dock->playerSongKept(path);
            });
    // A background recording's songs are listed under the name its row shows. At shut-down
    // the panel of recordings may be gone before the list of songs.
    connect(engine, &AudioEngine::songKept, songsDock,
            [songs = songsDock, recordings = QPointer<RecordingsDock>(recordingsDock)](
                int recording, quint64 song, const QString &title, const QString &path,
                const QString &station, double seconds) {
                const QString listed =
                    recording && recordings ? recordings->stationName(recording) : QString();
                songs->songKept(recording, song, title, path, listed.isEmpty() ? station : listed,
                                seconds);
            });
    connect(engine, &AudioEngine::songStarted, this,
            [this](quint64 song) { songsDock->noteSong(song, stationName); });
    connect(slides, &SongSlides::coverForSong, songsDock, &SongsDock::noteCover);
    connect(
        engine, &AudioEngine::songKept, this,
        [this](int recording, quint64, const QString &title, const QString &path,
               const QString &station) {
            if (recording == 0 || watchedRecordings.key(recording).isEmpty())
                return;
            const QString text =
                tr("Caught \"%1\" from %2: %3").arg(title, station, QDir::toNativeSeparators(path));
            showNotice(text);
            // A desktop notification where they are on, else the tray's message.
            if (notifier && notifier->isEnabled())
                notifier->announce(tr("Wishlist song caught"), text);
            else if (tray)
                tray->showMessage(tr("Wishlist song caught"), text);
        });
    connect(songsDock, &SongsDock::addToWishlistRequested, this, &MainWindow::addToWishlist);
    connect(heardDock, &HeardDock::addToWishlistRequested, this, &MainWindow::addToWishlist);
    applyTray();
    runSchedules();
    wishlistChanged();
    for (const KeptStation &station : wishlistStore->watched())
        watchStation(station);
}

void MainWindow::updatePlayerRow()
{
    // A title heard on the station before is no title of the one chosen since.
    const QString title = playerTitleStation == stationName ? playerTitle : QString();
    // The player records the song now playing with Auto Record, or once it was saved.
    const bool recording =
        engine->isAutoRecord() || (currentSong > 0 && !saveCurrentAct->isEnabled());
    recordingsDock->setPlayer(stationName, title, stateText(), engine->isActive(), recording);
}

StationRecording::Options MainWindow::backgroundOptions(const QString &stationKey) const
{
    return withCutOffsets(RecordingOptions::fromOptions(settings, reconnectDelayMs,
                                                        stationPrefs->titleEncoding(stationKey)),
                          stationKey);
}

int MainWindow::recordInBackground(const QString &address, const QString &name,
                                   const QString &stationKey,
                                   const std::function<void(int)> &started, bool watch)
{
    OpenAddress where = OpenAddress::classify(address);
    if (where.kind == OpenAddress::Invalid) {
        // An address kept without its scheme ("host:port/path") is a web address, as it was
        // always recorded.
        const QUrl guessed = QUrl::fromUserInput(address.trimmed());
        if (guessed.isValid() && !guessed.host().isEmpty() &&
            guessed.scheme().startsWith(QLatin1String("http")))
            where = OpenAddress::classify(guessed.toString());
    }
    if (where.kind == OpenAddress::Invalid) {
        showNotice(tr("%1 has no address to record from.").arg(name));
        return 0;
    }
    if (where.isStream())
        return startBackgroundRecording(where.url, name, stationKey, watch);

    // A playlist: its first station is recorded once it is read. The answer comes from the
    // event loop (a file is read at once), so a caller always sees `pending` first.
    auto *read = new PlaylistRead(where, &networkManager, this);
    const bool local = where.kind == OpenAddress::LocalPlaylist;
    connect(
        read, &PlaylistRead::done, this,
        [this, read, local, name, stationKey, started, watch](const PlaylistOutcome &outcome) {
            read->deleteLater();
            int id = 0;
            const OpenAddress first = OpenAddress::classify(outcome.first.address);
            if (outcome.status != PlaylistOutcome::Read)
                showNotice(playlistProblem(outcome, local));
            else if (!first.isStream())
                showNotice(tr("%1 has no address to record from.").arg(name));
            else
                id = startBackgroundRecording(first.url, name, stationKey, watch);
            if (started)
                started(id);
        },
        Qt::QueuedConnection);
    read->start();
    return ScheduleRunner::pending;
}

int MainWindow::startBackgroundRecording(const QUrl &url, const QString &name,
                                         const QString &stationKey, bool watch)
{
    const int id = watch ? engine->startWatching(url, backgroundOptions(stationKey))
                         : engine->startRecording(url, backgroundOptions(stationKey));
    recordingsDock->addRecording(id, name, url.toString());
    if (recordingsDock->isHidden()) {
        recordingsDock->show();
        resizeDocks({recordingsDock}, {160}, Qt::Vertical);
    }
    return id;
}

namespace
{
// The station of a list row (a kept one, row >= 0) or of the catalogue (its id).
KeptStation chosenStation(StationDirectory *directory, const QString &id, int row)
{
    KeptStation station;
    if (row >= 0) {
        const KeptStation kept = directory->keptStation(row);
        station.key = kept.key;
        station.name = kept.name.isEmpty() ? directory->stationName(row) : kept.name;
        station.address = id.isEmpty() ? kept.address : directory->stationAddress(id);
    } else {
        station.key = directory->stationKey(id);
        station.address = directory->stationAddress(id);
        station.name = station.address;
    }
    return station;
}
} // namespace

void MainWindow::recordStationInBackground(const QString &id, int row)
{
    const KeptStation station = chosenStation(directory, id, row);
    recordInBackground(station.address, station.name, station.key);
}

void MainWindow::editWishlist()
{
    if (!wishlistDlg) {
        wishlistDlg = new WishlistDlg(wishlistStore.get(), this);
        connect(wishlistDlg, &WishlistDlg::wishlistChanged, this, &MainWindow::wishlistChanged);
    }
    wishlistDlg->reload();
    wishlistDlg->show();
    wishlistDlg->raise();
}

// The watched stations look for the wishlist as it is now, and skip the songs listed as kept.
void MainWindow::wishlistChanged()
{
    QStringList kept;
    for (const KeptSong &song : KeptSongs().songs())
        kept << song.title;
    engine->setWishlist(wishlistStore->entries(), kept);
}

void MainWindow::addPlayingToWishlist()
{
    addToWishlist(playerTitleStation == stationName ? playerTitle : QString());
}

// The song's artist and title, split as its tags are, become an entry, read as its line of
// the text form would be: what is added is what an export and import give back. A title that
// begins with '#' loses it (the words matched are the same), so that it is no comment.
void MainWindow::addToWishlist(const QString &title)
{
    const SongTags::ArtistTitle split = SongTags::splitTitle(title.trimmed());
    WishEntry wish;
    wish.artist = split.artist.trimmed();
    wish.title = split.title.trimmed();
    QString text = Wishlist::line(wish);
    while (text.startsWith(QLatin1Char('#')))
        text.remove(0, 1);
    const Wishlist::Parsed parsed = Wishlist::parse(text.toUtf8());
    if (parsed.entries.size() != 1) {
        showNotice(tr("No song title to add to the wishlist."));
        return;
    }
    if (wishlistStore->add(parsed.entries.first()) <= 0) {
        showNotice(tr("The wishlist could not be written: %1").arg(wishlistStore->path()));
        return;
    }
    showNotice(tr("\"%1\" is on the wishlist.").arg(title));
    if (wishlistDlg)
        wishlistDlg->reload();
    wishlistChanged();
}

void MainWindow::watchStation(const KeptStation &station)
{
    if (watchedRecordings.contains(station.key))
        return;
    // A playlist address is read first: its recording's number comes later.
    const QString key = station.key;
    const int id = recordInBackground(
        station.address, station.name, key,
        [this, key](int started) {
            if (started > 0)
                watchedRecordings.insert(key, started);
        },
        true);
    if (id > 0)
        watchedRecordings.insert(key, id);
}

void MainWindow::setWatched(const QString &id, int row, bool watched)
{
    KeptStation station = chosenStation(directory, id, row);
    if (station.key.isEmpty())
        station.key = QLatin1String("address:") + station.address;
    if (!watched) {
        wishlistStore->unwatch(station.key);
        if (watchedRecordings.contains(station.key))
            engine->stopRecording(watchedRecordings.take(station.key));
        return;
    }
    if (!wishlistStore->watch(station)) {
        showNotice(tr("The watched stations could not be kept: %1").arg(wishlistStore->path()));
        return;
    }
    watchStation(station);
}

void MainWindow::watchFavourites()
{
    for (const KeptStation &station : stationPrefs->favourites()) {
        if (wishlistStore->watch(station))
            watchStation(station);
    }
}

void MainWindow::recordingChanged(int id, const AudioEngine::RecordingStatus &status)
{
    recordingsDock->setRecording(id, status);
    if (status.state == StationRecording::State::Stopped) {
        scheduleRunner->recordingStopped(id);
        const QString watched = watchedRecordings.key(id);
        if (!watched.isEmpty()) {
            watchedRecordings.remove(watched);
            // Said once: a station without titles is not watched again, after a restart
            // either.
            if (status.unwatchable) {
                wishlistStore->unwatch(watched);
                showNotice(tr("%1 announces no song titles: it cannot be watched for wishlist "
                              "songs and is no longer watched.")
                               .arg(recordingsDock->stationName(id)));
            }
        }
    }
}

void MainWindow::runSchedules()
{
    const qint64 wait = scheduleRunner->run(scheduleStore->schedules());
    if (wait < 0)
        scheduleTimer->stop();
    else
        scheduleTimer->start(int(wait));
}

void MainWindow::editSchedules()
{
    if (!scheduleDlg) {
        scheduleDlg = new ScheduleDlg(scheduleStore.get(), this);
        connect(scheduleDlg, &ScheduleDlg::schedulesChanged, this, &MainWindow::runSchedules);
    }
    // The stations offered: the favourites, the ones played lately and the list shown.
    QList<QPair<QString, QString>> stations;
    QStringList seen;
    const auto offer = [&](const QString &name, const QString &address) {
        if (address.isEmpty() || seen.contains(address))
            return;
        seen << address;
        stations.append({name, address});
    };
    for (const KeptStation &s : stationPrefs->favourites())
        offer(s.name, s.address);
    for (const KeptStation &s : stationPrefs->recent())
        offer(s.name, s.address);
    const QAbstractItemModel *model = directory->stationModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QString id = index.data(StationListModel::IdRole).toString();
        offer(index.data().toString(), id.isEmpty()
                                           ? index.data(StationListModel::AddressRole).toString()
                                           : directory->stationAddress(id));
    }
    scheduleDlg->setStations(stations);
    scheduleDlg->reload();
    scheduleDlg->show();
    scheduleDlg->raise();
}

void MainWindow::applyTray()
{
    const bool wanted = settings.keepRunningInTray && QSystemTrayIcon::isSystemTrayAvailable();
    if (!wanted) {
        delete tray;
        tray = nullptr;
        QApplication::setQuitOnLastWindowClosed(true);
        return;
    }
    if (tray)
        return;
    // With the window hidden, closing any other window (a message box) must not end the
    // program: only Quit does.
    QApplication::setQuitOnLastWindowClosed(false);
    tray = new QSystemTrayIcon(QIcon(QStringLiteral(":/img/app-icon.png")), this);
    tray->setToolTip(QStringLiteral("Tunecatch"));
    auto *menu = new QMenu(this);
    menu->addAction(tr("Show"), this, [this] {
        show();
        raise();
        activateWindow();
    });
    menu->addAction(tr("Quit"), this, [this] {
        // The question is asked over the window.
        show();
        quit();
    });
    tray->setContextMenu(menu);
    connect(tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger)
            setVisible(!isVisible());
    });
    tray->show();
}

bool MainWindow::closeToTray(QCloseEvent *event)
{
    if (!tray || quitting)
        return false;
    hide();
    event->ignore();
    return true;
}
