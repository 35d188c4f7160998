// Finding and keeping stations: the search field, the Favourites and Recently played nodes of
// the genre tree, Open address..., the favourites as an .m3u playlist; and the volume, the
// sleep timer and what the status bar says of the station playing.
#include "app/mainwindow.h"

#include "app/logging.h"
#include "app/nowplaying.h"
#include "app/settings.h"
#include "app/stationdelegate.h"
#include "coverflow/coverflow.h"
#include "desktop/mprisservice.h"
#include "dialogs/openaddressdlg.h"
#include "directory/openaddress.h"
#include "directory/playlist.h"
#include "directory/stationdirectory.h"
#include "directory/stationprefs.h"
#include "directory/tunein.h"
#include "engine/audioengine.h"
#include "net/webfetch.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSaveFile>
#include <QSlider>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{
// The fade of the sleep timer moves the volume this often.
constexpr int fadeIntervalMs = 250;
// Minutes, with 0 standing for Off. A new choice needs a first digit of its own, because
// createFindWidgets makes that digit the access key.
const int sleepChoices[] = {0, 15, 30, 60, 90};

// The name a station opened by its address goes by: the playlist's title, else the host.
QString addressName(const QString &title, const QString &address)
{
    // A title of nothing but spaces counts as no title. An address in which QUrl finds no host is
    // shown whole, so the name is empty only when the address is.
    if (!title.trimmed().isEmpty())
        return title.trimmed();
    const QUrl url(address);
    return url.host().isEmpty() ? address : url.host();
}
} // namespace

// Makes the actions without placing them in a menu. createFindWidgets inserts them, so this has to
// run first; addFavouriteEntries later reads the shortcut of favouriteAct.
void MainWindow::createFindActions()
{
    findAct = new QAction(tr("&Find station..."), this);
    findAct->setShortcuts(QKeySequence::Find);
    findAct->setStatusTip(tr("Find a station by its name, genre, tags, country or language"));
    connect(findAct, &QAction::triggered, this, &MainWindow::findStation);

    openAddressAct = new QAction(tr("&Open address..."), this);
    openAddressAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    openAddressAct->setStatusTip(tr("Play a stream address or a playlist"));
    connect(openAddressAct, &QAction::triggered, this, &MainWindow::openAddress);

    favouriteAct = new QAction(tr("Add to fa&vourites"), this);
    favouriteAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    favouriteAct->setStatusTip(tr("Add the chosen station to the favourites, or remove it"));
    connect(favouriteAct, &QAction::triggered, this, &MainWindow::toggleFavourite);

    exportFavouritesAct = new QAction(tr("Ex&port favourites..."), this);
    connect(exportFavouritesAct, &QAction::triggered, this, &MainWindow::exportFavourites);
    importFavouritesAct = new QAction(tr("&Import favourites..."), this);
    connect(importFavouritesAct, &QAction::triggered, this, &MainWindow::importFavourites);
}

// The station list must already be in stationColumn: the search field is inserted at the list's
// index, which puts it directly above. The menus, the tool bar, exitAct, optionsAct and muteAct
// must exist too. Apart from the sleep entries, the signals of these widgets are connected in
// connectFind.
void MainWindow::createFindWidgets(QVBoxLayout *stationColumn)
{
    searchField = new QLineEdit(this);
    searchField->setObjectName(QStringLiteral("searchField"));
    searchField->setPlaceholderText(tr("Find station"));
    searchField->setClearButtonEnabled(true);
    // Both filters lead to eventFilter, which handles Escape and Down for the field but only
    // Escape for the station list.
    searchField->installEventFilter(this);
    stationColumn->insertWidget(stationColumn->indexOf(stationList), searchField);
    stationList->installEventFilter(this);
    stationList->setItemDelegate(new StationDelegate(stationList));

    // The listener's own stations head the genre tree.
    auto *model = directory->genreModel();
    const auto ownNode = [](const QString &text, Listing which) {
        auto *item = new QStandardItem(text);
        item->setData(int(which), ListingRole);
        item->setEditable(false);
        return item;
    };
    // Both nodes go in at row 0, so the one inserted last ends on top: Favourites, then Recently
    // played, then the genres.
    model->insertRow(0, ownNode(tr("Recently played"), Listing::Recent));
    model->insertRow(0, ownNode(tr("Favourites"), Listing::Favourites));

    // Each insertion lands directly before Exit, so the calls read in menu order: Open address,
    // separator, Import, Export, separator, Exit.
    fileMenu->insertAction(exitAct, openAddressAct);
    fileMenu->insertSeparator(exitAct);
    fileMenu->insertAction(exitAct, importFavouritesAct);
    fileMenu->insertAction(exitAct, exportFavouritesAct);
    fileMenu->insertSeparator(exitAct);
    editMenu->insertAction(optionsAct, findAct);
    editMenu->insertAction(optionsAct, favouriteAct);
    editMenu->insertSeparator(optionsAct);
    playbackMenu->addSeparator();
    sleepMenu = playbackMenu->addMenu(tr("Sl&eep timer"));
    // An action group is exclusive by default, so checking one entry unchecks the one before.
    // fadeStep relies on this when it sets the mark back to Off.
    auto *sleepGroup = new QActionGroup(sleepMenu);
    for (const int minutes : sleepChoices) {
        // Each entry's access key is its first digit (O for Off): unique among the choices.
        QAction *action =
            sleepMenu->addAction(minutes == 0 ? tr("&Off") : tr("&%1 minutes").arg(minutes));
        action->setCheckable(true);
        action->setChecked(minutes == 0);
        action->setData(minutes);
        sleepGroup->addAction(action);
        // triggered comes from the listener's choice and not from setChecked, so moving the mark
        // in code does not start or stop the timer.
        connect(action, &QAction::triggered, this, [this, minutes] { setSleepTimer(minutes); });
    }

    editToolBar->addSeparator();
    // The tool bar's button and the menu's entry are one action: an icon that stays pressed.
    muteButton = new QToolButton(this);
    muteButton->setObjectName(QStringLiteral("muteButton"));
    muteButton->setDefaultAction(muteAct);
    muteButton->setToolTip(tr("Mute"));
    editToolBar->addWidget(muteButton)->setText(tr("Mute"));
    volumeSlider = new QSlider(Qt::Horizontal, this);
    volumeSlider->setObjectName(QStringLiteral("volumeSlider"));
    volumeSlider->setRange(0, 100);
    volumeSlider->setPageStep(10);
    volumeSlider->setMaximumWidth(120);
    // The tool tip says the value (updateVolumeTip).
    volumeSlider->setAccessibleName(tr("Volume"));
    editToolBar->addWidget(volumeSlider)->setText(tr("Volume"));

    stationLabel = new QLabel(this);
    statusBar()->addWidget(stationLabel);

    // Saves the volume once it has rested for half a second. setVolumePercent restarts the timer
    // at each change, so a drag across the slider ends in one write instead of dozens.
    volumeSaveTimer = new QTimer(this);
    volumeSaveTimer->setSingleShot(true);
    volumeSaveTimer->setInterval(500);
    sleepTimer = new QTimer(this);
    sleepTimer->setSingleShot(true);
    fadeTimer = new QTimer(this);
    fadeTimer->setInterval(fadeIntervalMs);
    sleepTick = new QTimer(this);
    sleepTick->setInterval(1000);

    openAddressDlg = new OpenAddressDlg(this);

    // Wide enough for the station list's details beside the names; a size the listener gave
    // the window before wins.
    // The default fits a 1366 x 768 screen with the window's frame and the desktop's panel.
    if (!restoreGeometry(Settings::loadWindowGeometry()))
        resize(1100, 660);
}

// Runs after createFindWidgets, whose widgets it connects, and after the station list has its
// model: a view gets a new selection model with a new model, and the connection to currentChanged
// made here would stay with the old one.
void MainWindow::connectFind()
{
    connect(searchField, &QLineEdit::textChanged, this, &MainWindow::searchTextChanged);
    // Return in the search field moves to the first station found. With an empty list the focus
    // stays in the field, so the listener can go on typing.
    connect(searchField, &QLineEdit::returnPressed, this, [this] {
        if (stationList->model()->rowCount() > 0) {
            stationList->setFocus();
            stationList->setCurrentIndex(stationList->model()->index(0, 0));
        }
    });
    // Return on a station plays it again when something else (or nothing) plays.
    connect(stationList, &QListView::activated, this, [this](const QModelIndex &index) {
        // Activating the row that is already current does not change the current index, so the
        // slot is called by hand. While an address plays stationId is empty, so a row that has an
        // id differs from it and is played.
        if (!engine->isActive() || index.data(StationListModel::IdRole).toString() != stationId)
            currentStationChanged(index);
    });
    connect(openAddressDlg, &OpenAddressDlg::addressChosen, this, &MainWindow::addressChosen);
    // Ctrl+D's menu entry says what it will do to the station chosen.
    connect(stationList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MainWindow::updateFavouriteAction);

    // The saved value is set before valueChanged is connected to setVolumePercent, so restoring it
    // does not start the save timer. That is why the desktop's side and the engine are told
    // separately below.
    volumeSlider->setValue(Settings::loadVolume());
    const auto volumeTip = [this] {
        volumeSlider->setToolTip(tr("Volume: %1%").arg(volumeSlider->value()));
    };
    volumeTip();
    connect(volumeSlider, &QSlider::valueChanged, this, volumeTip);
    mpris->setVolume(volumeSlider->value() / 100.0);
    applyVolume();
    connect(volumeSlider, &QSlider::valueChanged, this, &MainWindow::setVolumePercent);
    connect(muteAct, &QAction::toggled, this, [this] { applyVolume(); });
    connect(volumeSaveTimer, &QTimer::timeout, this,
            [this] { Settings::saveVolume(volumeSlider->value()); });
    // A volume set from the desktop also ends the mute, or the new value would stay silent. The
    // slider keeps the result in range: a request of 1.5 becomes 150 and is held at 100. Its
    // valueChanged then takes the same way as a drag.
    connect(mpris, &MprisService::volumeRequested, this, [this](double volume) {
        muteAct->setChecked(false);
        volumeSlider->setValue(qRound(volume * 100));
    });

    // The sleep time is over, but playback goes on through the fade. A fadeMs of 5000 would give
    // 20 steps of 250 ms; qMax keeps at least one step when fadeMs is shorter than the interval.
    connect(sleepTimer, &QTimer::timeout, this, [this] {
        fadeStepsLeft = qMax(1, fadeMs / fadeIntervalMs);
        fadeTimer->start();
    });
    connect(fadeTimer, &QTimer::timeout, this, &MainWindow::fadeStep);
    connect(sleepTick, &QTimer::timeout, this, &MainWindow::updateSleepLeft);
}

void MainWindow::findStation()
{
    // The old search text is selected, so the first key typed replaces it.
    searchField->setFocus(Qt::ShortcutFocusReason);
    searchField->selectAll();
}

void MainWindow::searchTextChanged(const QString &text)
{
    // Runs at each change of the text, including clear(). Text of spaces alone ends the search
    // like an empty field.
    if (text.trimmed().isEmpty()) {
        leaveSearch();
        return;
    }
    // listing changes only after the search has succeeded; a failure leaves it describing the list
    // shown before.
    if (!directory->search(text)) {
        showNotice(tr("The station list cannot be searched."));
        return;
    }
    listing = Listing::Search;
    listReplaced();
}

// Back to what the genre tree shows.
void MainWindow::leaveSearch()
{
    // Makes a second call harmless: Escape in the search field gets here through textChanged from
    // clear() and then once more directly.
    if (listing != Listing::Search)
        return;
    listing = Listing::Genre;
    const QModelIndex current = genreTree->currentIndex();
    if (current.isValid()) {
        currentGenreChanged(current);
    } else {
        // No node is chosen in the tree, so there is nothing to go back to and the search results
        // are cleared.
        directory->stationModel()->setRows({});
        listReplaced();
    }
}

// Returning true keeps a handled key from the widget. Other keys, and Down while the list is
// empty, go on to the base class.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == searchField) {
        if (key->key() == Qt::Key_Escape) {
            searchField->clear();
            leaveSearch();
            genreTree->setFocus();
            return true;
        }
        if (key->key() == Qt::Key_Down && stationList->model()->rowCount() > 0) {
            stationList->setFocus();
            stationList->setCurrentIndex(stationList->model()->index(0, 0));
            return true;
        }
    } else if (watched == stationList && key->key() == Qt::Key_Escape &&
               listing == Listing::Search) {
        // No call to leaveSearch is needed: while search results are listed the field holds text,
        // so clearing it emits textChanged, which ends the search.
        searchField->clear();
        genreTree->setFocus();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Only Favourites is told apart; another value of which lists the recent stations. listing is
// stored so that setFavourite and relistKept know whether the list shown needs filling again.
void MainWindow::listKept(Listing which)
{
    listing = which;
    directory->listKept(which == Listing::Favourites ? stationPrefs->favourites()
                                                     : stationPrefs->recent());
    listReplaced();
}

// A new list has no station chosen: Play/Stop has nothing to start, except a station opened by
// its address, which no list holds.
void MainWindow::listReplaced()
{
    updatePlayStop();
    updateEmptyHint();
}

// Fills the list again after the kept stations have changed, but leaves a genre or search result
// alone.
void MainWindow::relistKept()
{
    if (listing == Listing::Favourites || listing == Listing::Recent)
        listKept(listing);
}

// Adds the entries for one row of the station list. The lambdas hold copies of the station and its
// state instead of the row number, so they act on the station the menu was opened for even if the
// list is filled again meanwhile.
void MainWindow::addFavouriteEntries(QMenu *menu, int row)
{
    const KeptStation station = directory->keptStation(row);
    const bool kept = stationPrefs->isFavourite(station.key);
    QAction *favourite =
        menu->addAction(kept ? tr("Remove from favourites") : tr("Add to favourites"));
    favourite->setShortcut(favouriteAct->shortcut());
    favourite->setEnabled(!station.key.isEmpty());
    connect(favourite, &QAction::triggered, this,
            [this, station, kept] { setFavourite(station, !kept); });
    QAction *copy = menu->addAction(tr("Copy stream address"));
    copy->setEnabled(!station.address.isEmpty());
    connect(copy, &QAction::triggered, this,
            [address = station.address] { QGuiApplication::clipboard()->setText(address); });
    const QString id = directory->stationId(row);
    const QUrl home(directory->homePage(id));
    const QString scheme = home.scheme().toLower();
    // Other schemes get no entry, because openUrl hands an address to whatever program the desktop
    // has for its scheme.
    if (home.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        QAction *open = menu->addAction(tr("Open home page"));
        connect(open, &QAction::triggered, this, [home] { QDesktopServices::openUrl(home); });
    }
    menu->addSeparator();
}

// The one way a single station is added or removed here, for the menu entries, Ctrl+D and Open
// address. When the change cannot be kept, the action's text and the list stay as they were.
void MainWindow::setFavourite(const KeptStation &station, bool keep)
{
    const bool ok =
        keep ? stationPrefs->addFavourite(station) : stationPrefs->removeFavourite(station.key);
    if (!ok) {
        showNotice(tr("The favourites could not be kept: %1").arg(stationPrefs->path()));
        return;
    }
    updateFavouriteAction();
    showNotice(keep ? tr("%1 is now among the favourites.").arg(station.name)
                    : tr("%1 is no longer among the favourites.").arg(station.name));
    if (listing == Listing::Favourites) {
        // The row is read before the refill, which loses it. With five favourites and row 4
        // removed, four are left and qMin(4, 3) chooses row 3; with row 1 removed, row 1 now holds
        // the station that followed.
        const int row = stationList->currentIndex().row();
        // Lasts to the end of this block, so neither the refill nor the row set again is reported
        // through currentChanged as a choice by the listener.
        const QSignalBlocker quiet(stationList->selectionModel());
        listKept(Listing::Favourites);
        const int rows = stationList->model()->rowCount();
        if (rows > 0 && row >= 0)
            stationList->setCurrentIndex(stationList->model()->index(qMin(row, rows - 1), 0));
    }
}

void MainWindow::updateFavouriteAction()
{
    const QModelIndex current = stationList->currentIndex();
    const bool kept =
        current.isValid() && stationPrefs->isFavourite(directory->keptStation(current.row()).key);
    favouriteAct->setText(kept ? tr("Remove from fa&vourites") : tr("Add to fa&vourites"));
}

// Ctrl+D: the station chosen in the list, else the one playing from an address.
void MainWindow::toggleFavourite()
{
    const QModelIndex current = stationList->currentIndex();
    KeptStation station;
    if (current.isValid()) {
        station = directory->keptStation(current.row());
    } else if (!playedAddress.isEmpty()) {
        // The key has the same form in playAddress and importFavouritesFrom, so a station opened
        // by its address and the same one imported from a playlist are one favourite.
        station =
            KeptStation{QStringLiteral("address:") + playedAddress, stationName, playedAddress};
    }
    // Nothing is chosen and no address was played, or the row has no key to be kept under.
    if (station.key.isEmpty())
        return;
    setFavourite(station, !stationPrefs->isFavourite(station.key));
}

void MainWindow::openAddress()
{
    openAddressDlg->start();
}

// Takes one of three ways: an invalid address is reported, a stream is played at once, and a
// playlist is read first, its outcome coming later to playlistRead. addToFavourites travels along
// until playAddress uses it.
void MainWindow::addressChosen(const QString &address, bool addToFavourites)
{
    const OpenAddress chosen = OpenAddress::classify(address);
    if (chosen.kind == OpenAddress::Invalid) {
        QMessageBox::warning(this, QStringLiteral("Tunecatch"), chosen.error);
        return;
    }
    if (chosen.isStream()) {
        playAddress(chosen.url.toString(), QString(), addToFavourites);
        return;
    }
    auto *read = new PlaylistRead(chosen, &networkManager, this);
    const bool local = chosen.kind == OpenAddress::LocalPlaylist;
    connect(read, &PlaylistRead::done, this,
            [this, read, local, addToFavourites](const PlaylistOutcome &outcome) {
                // The reader is still emitting done at this point, so it is deleted later from the
                // event loop and not here.
                read->deleteLater();
                unsetCursor();
                playlistRead(outcome, local, addToFavourites);
            });
    if (!local)
        setCursor(Qt::BusyCursor);
    // Started after done is connected, so an outcome reported from within start() would not be
    // missed.
    read->start();
}

void MainWindow::playlistRead(const PlaylistOutcome &outcome, bool local, bool addToFavourites)
{
    switch (outcome.status) {
    case PlaylistOutcome::Read:
        playAddress(outcome.first.address, outcome.first.title, addToFavourites);
        return;
    case PlaylistOutcome::NoStream:
    case PlaylistOutcome::Unreadable:
    case PlaylistOutcome::NotFetched:
    case PlaylistOutcome::TooLarge:
        QMessageBox::warning(this, QStringLiteral("Tunecatch"), playlistProblem(outcome, local));
        return;
    }
}

// Words a failed read for the listener. Both values go into one arg() call where there are two, so
// a percent sign followed by a digit in the source is not taken for the place of the error.
QString MainWindow::playlistProblem(const PlaylistOutcome &outcome, bool local)
{
    if (outcome.status == PlaylistOutcome::NoStream)
        return tr("The playlist %1 holds no http or https stream address.").arg(outcome.source);
    return local
               ? tr("The playlist %1 cannot be read: %2").arg(outcome.source, outcome.error)
               : tr("The playlist %1 could not be fetched: %2").arg(outcome.source, outcome.error);
}

void MainWindow::playAddress(const QString &address, const QString &name, bool addToFavourites)
{
    // A stream address typed directly comes with an empty name and is then called after its host.
    const KeptStation station{QStringLiteral("address:") + address, addressName(name, address),
                              address};
    // A tune-in still under way is cancelled, or it could replace this station later. The old
    // stream is stopped before startStream, which puts a new one into the same member without
    // ending the old.
    tuner->cancel();
    stopStream();
    engine->resetFormatRefusals();
    engine->setTitleEncoding(stationPrefs->titleEncoding(station.key));
    // An empty stationId with a playedAddress marks a station that is in no list:
    // showStationDetails then shows the name alone, and toggleFavourite can keep it without a
    // chosen row.
    stationId.clear();
    playedAddress = address;
    stationName = station.name;
    startStream(address);
    playPauseAct->setEnabled(true);
    rememberWhenPlaying(station);
    if (addToFavourites)
        setFavourite(station, true);
    showStationDetails();
}

// A station that cannot be remembered is only logged, since playback does not depend on it and the
// listener asked for nothing here.
void MainWindow::rememberPlayed(const KeptStation &station)
{
    if (!station.key.isEmpty() && !stationPrefs->addRecent(station))
        qCDebug(lcApp) << "recently played not kept in" << stationPrefs->path();
}

void MainWindow::exportFavourites()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export favourites"), QStringLiteral("favourites.m3u"), tr("Playlists (*.m3u)"));
    if (!path.isEmpty())
        exportFavouritesTo(path);
}

// Returns whether the playlist was written. QSaveFile writes beside the target and replaces it
// only at commit(), so a failure on the way leaves an existing file of that name whole.
bool MainWindow::exportFavouritesTo(const QString &path)
{
    QList<PlaylistEntry> entries;
    for (const KeptStation &station : stationPrefs->favourites())
        entries.append(PlaylistEntry{station.address, station.name});
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(writeM3u(entries)) < 0 || !file.commit()) {
        QMessageBox::warning(
            this, QStringLiteral("Tunecatch"),
            tr("The favourites could not be written to %1: %2").arg(path, file.errorString()));
        return false;
    }
    showNotice(tr("Favourites written to %1: %2").arg(path).arg(entries.size()));
    return true;
}

void MainWindow::importFavourites()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Import favourites"), QString(),
                                                      tr("Playlists (*.m3u *.m3u8 *.pls)"));
    if (!path.isEmpty())
        importFavouritesFrom(path);
}

// Returns the number of stations added, 0 when there was nothing new, or -1 when the file cannot
// be read.
int MainWindow::importFavouritesFrom(const QString &path)
{
    QByteArray body;
    QString error;
    if (!PlaylistFile::read(path, &body, &error)) {
        QMessageBox::warning(this, QStringLiteral("Tunecatch"),
                             tr("The playlist %1 cannot be read: %2").arg(path, error));
        return -1;
    }
    const QList<PlaylistEntry> entries = parsePlaylist(body);
    int added = 0;
    for (const PlaylistEntry &entry : entries) {
        const KeptStation station{QStringLiteral("address:") + entry.address,
                                  addressName(entry.title, entry.address), entry.address};
        // Stations already kept are skipped, and so is a second entry with the same address. Of
        // ten entries with three already kept and one repeated, six are added and counted if each
        // can be stored.
        if (!stationPrefs->isFavourite(station.key) && stationPrefs->addFavourite(station))
            ++added;
    }
    showNotice(tr("Favourites added from %1: %2").arg(path).arg(added));
    // The list is filled again once at the end, not for each station.
    relistKept();
    return added;
}

// Follows each change of the slider, whether by mouse, stepVolume or the desktop. The slider holds
// the volume; the engine, the desktop and the settings are given its value.
void MainWindow::setVolumePercent(int percent)
{
    applyVolume();
    mpris->setVolume(percent / 100.0);
    volumeSaveTimer->start();
}

// The slider's volume, or silence while muted; a fade in progress goes on from the new value.
void MainWindow::applyVolume()
{
    // fadeStep sets the engine's volume itself while the fade runs, and full volume from here
    // would break into it. Code that wants the normal volume back must therefore stop fadeTimer
    // first.
    if (fadeTimer && fadeTimer->isActive())
        return;
    engine->setVolume(muteAct->isChecked() ? 0.0f : volumeSlider->value() / 100.0f);
}

void MainWindow::setSleepTimer(int minutes)
{
    // A new choice, Off included, also ends a fade in progress and brings the volume back, so
    // playback goes on. The fade has to stop first, as applyVolume does nothing while it runs.
    fadeTimer->stop();
    applyVolume();
    if (minutes <= 0) {
        sleepTimer->stop();
        updateSleepLeft();
        return;
    }
    // Starting a running timer begins it anew: choosing 30 minutes with 5 left gives 30 from now,
    // not 35.
    sleepTimer->start(minutes * sleepMinuteMs);
    showNotice(tr("Playback stops in %1 minutes.").arg(minutes));
    updateSleepLeft();
}

// The countdown in the now-playing area, in whole seconds; it ticks while the
// sleep timer runs.
void MainWindow::updateSleepLeft()
{
    if (!sleepTimer->isActive()) {
        sleepTick->stop();
        nowPlaying->setSleepLeft(0);
        return;
    }
    // Rounds to the nearest second, so a tick a little early or late still shows the expected
    // number: 59600 ms left gives 60100 / 1000 = 60.
    nowPlaying->setSleepLeft(int((sleepTimer->remainingTime() + 500) / 1000));
    if (!sleepTick->isActive())
        sleepTick->start();
}

void MainWindow::stepVolume(int delta)
{
    // The slider limits the sum to its range, so 95 plus 10 gives 100. At the limit the value does
    // not change, and neither a signal nor a save follows.
    volumeSlider->setValue(volumeSlider->value() + delta);
}

// Lowers the volume in equal steps. With 20 steps and the slider at 80, the first call sets 0.8 *
// 19 / 20 = 0.76 and the twentieth sets 0. Mute and slider are read at each step, so a change
// during the fade counts from the next one.
void MainWindow::fadeStep()
{
    --fadeStepsLeft;
    const int steps = qMax(1, fadeMs / fadeIntervalMs);
    const float full = muteAct->isChecked() ? 0.0f : volumeSlider->value() / 100.0f;
    engine->setVolume(full * float(qMax(0, fadeStepsLeft)) / float(steps));
    if (fadeStepsLeft > 0)
        return;
    // Stopped first, so that applyVolume works again below. playPause is a toggle and could start
    // a station when nothing plays, hence the check before it.
    fadeTimer->stop();
    // The Stop button's way: the recorder finishes the song by its rules.
    if (engine->isActive())
        playPause();
    // Brings the volume back once playback has been stopped; otherwise the next station would
    // start silent.
    applyVolume();
    for (QAction *action : sleepMenu->actions())
        action->setChecked(action->data().toInt() == 0);
}

void MainWindow::showStationDetails()
{
    // The details come from the current row, so they are shown only when that row is the station
    // playing. After a move to another row, or in a list without that station, the name stands
    // alone.
    const QModelIndex current = stationList->currentIndex();
    QString detail;
    if (!stationId.isEmpty() && current.isValid() &&
        current.data(StationListModel::IdRole).toString() == stationId)
        detail = current.data(StationListModel::DetailRole).toString();
    const QString name = shownStationName();
    const QString text = detail.isEmpty() ? name : name + QStringLiteral(" \u2014 ") + detail;
    stationLabel->setText(text);
    coverFlow->setToolTip(text);
}
