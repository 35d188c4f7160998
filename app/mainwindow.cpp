#include "app/mainwindow.h"
#include "app/hearddock.h"

#include "app/logging.h"
#include "app/nowplaying.h"
#include "app/recordingsdock.h"
#include "app/settings.h"
#include "app/songsdock.h"
#include "app/songslides.h"
#include "coverflow/coverflow.h"
#include "covers/coverlookup.h"
#include "desktop/mprisservice.h"
#include "desktop/notifier.h"
#include "desktop/resumewatch.h"
#include "dialogs/aboutdlg.h"
#include "dialogs/optionsdlg.h"
#include "dialogs/updatedlg.h"
#include "directory/cutoffsets.h"
#include "directory/schedulestore.h"
#include "directory/stationdirectory.h"
#include "directory/stationprefs.h"
#include "directory/tunein.h"
#include "engine/audioengine.h"
#include "engine/schedulerunner.h"
#include "recording/songrecorder.h"
#include "recording/unfinishedsongs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcApp, "tunecatch.app")

namespace
{
const char productSite[] = "https://tunecatch.brightfen.org/";
// How far Volume up and Volume down move the volume, in percent.
constexpr int volumeStep = 5;

// A list view makes the row under a right-click current, and a station made current plays:
// the right button's presses are kept from the view, so that opening a row's context menu
// (its own event) never changes the station.
class RightPressFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick ||
            event->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The genre tree shows each genre's name in the user's language; the model keeps the name
// the catalogue tags its stations with, which the queries use.
class GenreDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &value, const QLocale &) const override
    {
        const QByteArray name = value.toString().toUtf8();
        return QCoreApplication::translate("Genre", name.constData());
    }
};
} // namespace

MainWindow::MainWindow(StationDirectory *stationDirectory)
    : QMainWindow(nullptr), directory(stationDirectory)
{
    if (directory) {
        directory->setParent(this);
    } else {
        directory = new StationDirectory(this);
        if (!directory->open())
            qCDebug(lcApp) << directory->errorText();
    }
    engine = new AudioEngine(this);
    // Redirects are followed by the objects that make requests, through the "Location"
    // header, so that only web addresses are ever followed.
    networkManager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    covers = new CoverLookup(&networkManager, this);
    tuner = new TuneIn(&networkManager, this);

    setAttribute(Qt::WA_DeleteOnClose);

    aboutDlg = new AboutDlg(this);
    optionsDlg = new OptionsDlg(this);
    updateDlg = new UpdateDlg(this);

    QFile genres(QStringLiteral(":/genres.xml"));
    if (genres.open(QIODevice::ReadOnly | QIODevice::Text))
        directory->loadGenres(&genres);
    genreTree = new QTreeView(this);
    // The style sheet styles these two views by name: other views (a combo box's list) keep
    // their own look.
    genreTree->setObjectName(QStringLiteral("genreTree"));
    genreTree->header()->close();
    genreTree->setModel(directory->genreModel());
    genreTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    genreTree->setItemDelegate(new GenreDelegate(genreTree));

    stationList = new QListView(this);
    stationList->setObjectName(QStringLiteral("stationList"));
    // Every row is one line of the same height: the view lays out a long list without asking
    // each row for its size.
    stationList->setUniformItemSizes(true);
    stationList->setModel(directory->stationModel());
    stationList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stationList->setContextMenuPolicy(Qt::CustomContextMenu);
    // A line of help over an empty list (updateEmptyHint).
    emptyHint = new QLabel(stationList->viewport());
    emptyHint->setObjectName(QStringLiteral("emptyHint"));
    emptyHint->setWordWrap(true);
    emptyHint->setAlignment(Qt::AlignCenter);
    emptyHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new QVBoxLayout(stationList->viewport()))->addWidget(emptyHint);
    stationPrefs = std::make_unique<StationPreferences>();
    cutOffsets = std::make_unique<CutOffsets>(stationPrefs->path());
    coverFlow = new CoverFlow(this);
    slides = new SongSlides(coverFlow, covers, this);
    nowPlaying = new NowPlaying(this);

    setMinimumSize(800, 600);

    auto *central = new QWidget(this);
    auto *columns = new QHBoxLayout(central);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    left->addWidget(genreTree, 0);
    left->addWidget(stationList, 0);
    right->addWidget(nowPlaying);
    right->addWidget(coverFlow, 1);
    columns->addLayout(left, 3);
    columns->addLayout(right, 7);
    setCentralWidget(central);

    createActions();
    createFindActions();
    createMenus();
    createToolBars();
    createStatusBar();
    createFindWidgets(left);
    createRecordings();
    createViewMenu();
    updateWindowTitle();

    settings = Settings::loadOptions();
    engine->setAutoRecord(Settings::loadAutoRecord());
    autoRecAct->setChecked(engine->isAutoRecord());
    const Settings::Services services = Settings::loadServices();
    tuner->setDirectoryUrl(services.directoryUrl);
    tuner->setRadioBrowserUrl(services.radioBrowserUrl);
    radioBrowserUrl = services.radioBrowserUrl;
    CoverConfig coverConfig = services.covers;
    // A slide never shows a cover larger than the slide.
    coverConfig.maxSize = coverFlow->slideSize();
    covers->setConfig(coverConfig);
    // Covers are fetched at the largest size; the strip shows them as large as its height
    // allows.
    coverFlow->setFitToHeight(true);
    covers->setEnabled(settings.loadAlbumArt);
    engine->setReconnectBaseDelay(services.reconnectDelayMs);
    reconnectDelayMs = services.reconnectDelayMs;
    bufferMinutes = Settings::loadBufferMinutes();
    engine->setBufferMinutes(bufferMinutes);
    applyOptions();
    bundledCatalog = bundledCatalogPath();

    connectObjects();
    connectRewind();
    connectFind();
    connectRecordings();
    connectStationList();

    // Songs an earlier run could not finish (a crash, a kill, a power loss) become files whose
    // names say they are incomplete, before the recorder writes into the folder.
    const UnfinishedSongs::Recovered unfinished =
        UnfinishedSongs::recover(settings.musicFolder, UnfinishedSongs::liveRecorderQuietSeconds);
    if (unfinished.count > 0)
        showNotice(tr("Unfinished songs from an earlier run: %1, kept as \"NAME.incomplete\" "
                      "files in %2")
                       .arg(unfinished.count)
                       .arg(unfinished.folders.join(QStringLiteral(", "))));

    engine->beginRecording();
}

// Every connection between the objects of the program, in one place. One song's bytes go
// from the stream through the player to the recorder; its title goes to the recorder, the
// strip and the cover lookup (shoutcastTitle).
void MainWindow::connectObjects()
{
    // Moving through the list with the keyboard makes each row passed over current: each
    // station passed over plays.
    connect(genreTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MainWindow::currentGenreChanged);
    connect(stationList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MainWindow::currentStationChanged);
    connect(stationList, &QListView::customContextMenuRequested, this,
            &MainWindow::stationContextMenu);
    QAbstractItemModel *stations = stationList->model();
    connect(stations, &QAbstractItemModel::modelReset, this, &MainWindow::updateEmptyHint);
    connect(stations, &QAbstractItemModel::rowsInserted, this, &MainWindow::updateEmptyHint);
    connect(stations, &QAbstractItemModel::rowsRemoved, this, &MainWindow::updateEmptyHint);
    updateEmptyHint();
    stationList->viewport()->installEventFilter(new RightPressFilter(stationList));
    connect(optionsDlg, &OptionsDlg::optionsAccepted, this, &MainWindow::optionsAccepted);
    connect(updateDlg, &UpdateDlg::catalogUpdated, this, &MainWindow::catalogUpdated);

    connect(engine, &AudioEngine::stateChanged, this, &MainWindow::shoutcastChangedState);
    connect(engine, &AudioEngine::songStarted, this, &MainWindow::songStarted);
    connect(engine, &AudioEngine::activeChanged, this, &MainWindow::playerActive);
    connect(engine, &AudioEngine::retuneRequested, this, [this] { tuneIn(stationId); });
    connect(engine, &AudioEngine::gaveUp, this, [this] { showState(tr("Stopped")); });
    connect(engine, &AudioEngine::problem, this, &MainWindow::showNotice);
    // A reason given before the station's first title is why it stops (a refusal comes
    // right after the station's answer, which counts as playing).
    connect(engine, &AudioEngine::problem, this, [this](const QString &message) {
        if (engine->isActive())
            refusal = message;
    });
    // An address opened by hand is shown by the name the station gives itself; it stays
    // kept among the favourites and the recently played by the name it was opened with.
    connect(engine, &AudioEngine::cutFindsChanged, this, &MainWindow::keepCutFinds);
    connect(engine, &AudioEngine::stationNamed, this, [this](const QString &name) {
        if (!playedAddress.isEmpty() && stationId.isEmpty() && name.trimmed() != ownName) {
            ownName = name.trimmed();
            showStationName();
        }
    });
    connect(engine, &AudioEngine::notice, this, &MainWindow::showNotice);
    connect(engine, &AudioEngine::reconnecting, this, [this] { showState(tr("Reconnecting...")); });
    // The engine reports "Stopped" itself when it gives up reconnecting.
    connect(engine, &AudioEngine::gaveUpReconnecting, this, [this] { playerActive(false); });
    connect(engine, &AudioEngine::droppedShort, slides, [this](quint64 song, const QString &) {
        slides->songDroppedShort(song);
        if (song == currentSong)
            nowPlaying->setMark(NowPlaying::Mark::TooShort);
    });
    connect(slides, &SongSlides::coverBytesForSong, engine, &AudioEngine::setCover);

    connect(tuner, &TuneIn::addressFound, this, &MainWindow::stationAddressFound);
    connect(tuner, &TuneIn::unavailable, this, &MainWindow::stationUnavailable);
    connect(tuner, &TuneIn::pendingChanged, this,
            [this](bool pending) { setCursor(pending ? Qt::WaitCursor : Qt::ArrowCursor); });

    connect(covers, &CoverLookup::found, slides, &SongSlides::coverFound);
    connect(slides, &SongSlides::currentCoverFound, this, &MainWindow::currentCoverFound);

    connectDesktop();
}

// The desktop's media controls (MPRIS), title notifications and the watch for waking from
// sleep and the network coming back. All are optional: without a session or system bus the
// program runs as before.
void MainWindow::connectDesktop()
{
    // A station's connection from before a sleep may stay quiet without closing: the station
    // playing and every background recording connect again at once, not after the stall watch.
    resumeWatch = new ResumeWatch(QDBusConnection::systemBus(), this);
    resumeWatch->watchNetwork();
    connect(resumeWatch, &ResumeWatch::resumed, engine, &AudioEngine::reconnectNow);

    QDBusConnection bus = QDBusConnection::sessionBus();
    mpris = new MprisService(this);
    mpris->registerOn(bus);
    notifier = new DesktopNotifier(bus, this);
    notifier->setEnabled(settings.notify);

    connect(mpris, &MprisService::raiseRequested, this, [this] {
        show();
        raise();
        activateWindow();
    });
    connect(mpris, &MprisService::quitRequested, this, &QWidget::close);
    connect(mpris, &MprisService::playRequested, this, [this] {
        if (!engine->isActive())
            playPause();
    });
    connect(mpris, &MprisService::stopRequested, this, [this] {
        if (engine->isActive())
            playPause();
    });
    connect(mpris, &MprisService::pauseRequested, engine, &AudioEngine::pausePlayback);
    connect(mpris, &MprisService::resumeRequested, engine, &AudioEngine::resumePlayback);
    connect(mpris, &MprisService::seekRequested, engine, &AudioEngine::seekBy);
    connect(mpris, &MprisService::positionRequested, engine, &AudioEngine::seekTo);
    updateRewindActions();
    connect(engine, &AudioEngine::stateChanged, mpris, [this](StationStream::State state) {
        if (state == StationStream::Playing)
            mpris->setPlaying(true);
        else if (state == StationStream::Stopped || state == StationStream::ConnectFailed ||
                 state == StationStream::ResolveFailed)
            mpris->setPlaying(engine->isActive());
    });
    connect(engine, &AudioEngine::activeChanged, mpris, [this](bool active) {
        if (!active)
            mpris->setPlaying(false);
    });
    connect(engine, &AudioEngine::songStarted, this, [this](quint64, const QString &title) {
        // Behind live, the song heard names the track (see connectRewind).
        if (heardBehind)
            return;
        mpris->setTrack(title, shownStationName());
        notifier->showTitle(title, shownStationName(), QString());
    });
}

void MainWindow::connectRewind()
{
    connect(pauseAct, &QAction::triggered, this, [this](bool pause) {
        if (pause)
            engine->pausePlayback();
        else
            engine->resumePlayback();
    });
    connect(backAct, &QAction::triggered, engine, [this] { engine->seekBy(-15); });
    connect(forwardAct, &QAction::triggered, engine, [this] { engine->seekBy(15); });
    connect(liveAct, &QAction::triggered, engine, &AudioEngine::goLive);
    connect(savePreviousAct, &QAction::triggered, engine, &AudioEngine::savePreviousSong);
    connect(engine, &AudioEngine::activeChanged, this, [this](bool active) {
        if (!active) {
            playbackPaused = false;
            heardBehind = false;
            nowPlaying->setBehindLive(0, false);
        }
        updateRewindActions();
    });
    connect(engine, &AudioEngine::pausedChanged, this, [this](bool paused) {
        playbackPaused = paused;
        heardBehind = heardBehind || paused;
        updateRewindActions();
        if (mpris)
            mpris->setPaused(paused);
    });
    connect(engine, &AudioEngine::behindLiveChanged, this, [this](double seconds, double heard) {
        // A second or two behind is the sound device's own buffer: still live.
        heardBehind = playbackPaused || seconds >= 2;
        nowPlaying->setBehindLive(heardBehind ? seconds : 0, playbackPaused);
        if (mpris)
            mpris->setHeard(heard);
    });
    connect(engine, &AudioEngine::moved, this, [this](double streamSeconds) {
        if (mpris)
            mpris->setPosition(streamSeconds);
    });
    connect(heardDock, &HeardDock::saveRequested, engine, &AudioEngine::saveHeardSong);
    connect(engine, &AudioEngine::heldFrom, heardDock, &HeardDock::heldFrom);
    connect(engine, &AudioEngine::activeChanged, heardDock, [this](bool active) {
        if (!active)
            heardDock->bufferGone();
    });
    connect(engine, &AudioEngine::songStarted, this, [this](quint64 song, const QString &title) {
        heardSongs[song] = title;
        heardSongs.remove(song - qMin<quint64>(song, 16));
    });
    connect(slides, &SongSlides::coverForSong, heardDock, [this](quint64 song, const QImage &c) {
        if (heardSongs.contains(song))
            heardDock->noteCover(heardSongs.value(song), c);
    });
    connect(engine, &AudioEngine::heardTitleChanged, this,
            [this](const QString &title, const QUrl &, qint64 offset) {
                heardDock->heard(shownStationName(), title, offset);
                if (title == nowPlaying->title())
                    return;
                nowPlaying->setTitle(title);
                updateWindowTitle();
                const QString cover = heardCoverFiles.value(title);
                if (mpris) {
                    mpris->setTrack(title, shownStationName());
                    if (!cover.isEmpty())
                        mpris->setArtUrl(QUrl::fromLocalFile(cover));
                }
                if (notifier)
                    notifier->showTitle(title, shownStationName(), cover);
            });
}

void MainWindow::updateRewindActions()
{
    const bool buffered = bufferMinutes > 0 && engine && engine->isActive();
    for (QAction *a : {pauseAct, backAct, forwardAct, liveAct, savePreviousAct})
        a->setEnabled(buffered);
    pauseAct->setChecked(buffered && playbackPaused);
    if (mpris)
        mpris->setSeekable(buffered);
}

MainWindow::~MainWindow()
{
    // Stops the station, finishes the song by the rules and joins the engine's thread; what
    // it still reports is not delivered to a window that is half gone.
    engine->disconnect(this);
    engine->shutDown();
}

void MainWindow::createActions()
{
    exitAct = new QAction(tr("E&xit"), this);
    exitAct->setShortcuts(QKeySequence::Quit);
    exitAct->setStatusTip(tr("Exit the application"));
    connect(exitAct, &QAction::triggered, qApp, &QApplication::closeAllWindows);

    aboutAct = new QAction(QIcon(QStringLiteral(":/img/information.png")), tr("&About"), this);
    aboutAct->setStatusTip(tr("Show the application's About box"));
    connect(aboutAct, &QAction::triggered, this, &MainWindow::about);

    optionsAct = new QAction(tr("&Options"), this);
    optionsAct->setStatusTip(tr("Options"));
    connect(optionsAct, &QAction::triggered, this, &MainWindow::options);

    helpAct = new QAction(QIcon(QStringLiteral(":/img/help.png")), tr("&Help"), this);
    helpAct->setShortcuts(QKeySequence::HelpContents);
    helpAct->setStatusTip(tr("Show the application's Help"));
    connect(helpAct, &QAction::triggered, this, &MainWindow::help);

    autoRecAct = new QAction(QIcon(QStringLiteral(":/img/rec.png")), tr("&Auto Record"), this);
    autoRecAct->setIconText(tr("Auto Record"));
    autoRecAct->setStatusTip(tr("Auto Record all songs"));
    autoRecAct->setCheckable(true);
    connect(autoRecAct, &QAction::triggered, this, &MainWindow::autoRec);

    playPauseAct = new QAction(QIcon(QStringLiteral(":/img/play.png")), tr("&Play/Stop"), this);
    playPauseAct->setIconText(tr("Play/Stop"));
    playPauseAct->setStatusTip(tr("Play/Stop"));
    playPauseAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Space));
    playPauseAct->setEnabled(false);
    connect(playPauseAct, &QAction::triggered, this, &MainWindow::playPause);

    saveCurrentAct =
        new QAction(QIcon(QStringLiteral(":/img/save.png")), tr("&Save Current song"), this);
    saveCurrentAct->setStatusTip(tr("Save Current song"));
    saveCurrentAct->setIconText(tr("Save Current song"));
    saveCurrentAct->setShortcut(QKeySequence::Save);
    saveCurrentAct->setEnabled(false);
    connect(saveCurrentAct, &QAction::triggered, this, &MainWindow::saveCurrent);

    pauseAct = new QAction(tr("Pause/&Resume"), this);
    pauseAct->setCheckable(true);
    pauseAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    backAct = new QAction(tr("&Back 15 s"), this);
    backAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left));
    forwardAct = new QAction(tr("&Forward 15 s"), this);
    forwardAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right));
    savePreviousAct = new QAction(tr("Sa&ve previous song"), this);
    savePreviousAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    liveAct = new QAction(tr("&Live"), this);
    liveAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_End));
    updateRewindActions();

    updateStationsAct = new QAction(tr("&Update station list..."), this);
    updateStationsAct->setStatusTip(tr("Update station list..."));
    connect(updateStationsAct, &QAction::triggered, this, &MainWindow::updateStations);

    volumeUpAct = new QAction(tr("Volume &up"), this);
    volumeUpAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    connect(volumeUpAct, &QAction::triggered, this, [this] { stepVolume(volumeStep); });
    volumeDownAct = new QAction(tr("Volume &down"), this);
    volumeDownAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    connect(volumeDownAct, &QAction::triggered, this, [this] { stepVolume(-volumeStep); });
    // A loudspeaker; pressed, a silenced one.
    QIcon muteIcon(QStringLiteral(":/img/volume.png"));
    muteIcon.addFile(QStringLiteral(":/img/mute.png"), QSize(), QIcon::Normal, QIcon::On);
    muteAct = new QAction(muteIcon, tr("&Mute"), this);
    muteAct->setIconText(tr("Mute"));
    muteAct->setCheckable(true);
    muteAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
}

void MainWindow::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(exitAct);

    editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->addAction(optionsAct);
    editMenu->addAction(updateStationsAct);

    playbackMenu = menuBar()->addMenu(tr("&Playback"));
    playbackMenu->addAction(playPauseAct);
    playbackMenu->addAction(autoRecAct);
    playbackMenu->addAction(saveCurrentAct);
    playbackMenu->addAction(savePreviousAct);
    playbackMenu->addSeparator();
    playbackMenu->addAction(pauseAct);
    playbackMenu->addAction(backAct);
    playbackMenu->addAction(forwardAct);
    playbackMenu->addAction(liveAct);
    playbackMenu->addSeparator();
    playbackMenu->addAction(volumeUpAct);
    playbackMenu->addAction(volumeDownAct);
    playbackMenu->addAction(muteAct);

    viewMenu = menuBar()->addMenu(tr("&View"));

    menuBar()->addSeparator();

    helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->addAction(aboutAct);
    helpMenu->addAction(helpAct);
}

void MainWindow::createToolBars()
{
    editToolBar = addToolBar(tr("Edit"));
    editToolBar->addAction(playPauseAct);
    editToolBar->addAction(autoRecAct);
    editToolBar->addAction(saveCurrentAct);
    // About and Help keep a tool bar of their own, hidden at first: the room goes to the
    // playing controls, and the tool bars' context menu shows it again.
    helpToolBar = addToolBar(tr("Help"));
    helpToolBar->addAction(aboutAct);
    helpToolBar->addAction(helpAct);
    helpToolBar->hide();
}

void MainWindow::createViewMenu()
{
    // The titles heard, in a tab beside the songs kept.
    heardDock = new HeardDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, heardDock);
    tabifyDockWidget(songsDock, heardDock);
    heardDock->hide();

    // The panels' toggles, one line each.
    QAction *recordings = recordingsDock->toggleViewAction();
    recordings->setText(tr("&Recordings"));
    viewMenu->addAction(recordings);
    QAction *songs = songsDock->toggleViewAction();
    songs->setText(tr("&Songs"));
    viewMenu->addAction(songs);
    QAction *heard = heardDock->toggleViewAction();
    heard->setText(tr("&Heard"));
    viewMenu->addAction(heard);
    // Shown as the listener left it.
    if (Settings::loadRecordingsPanel())
        recordingsDock->show();
}

void MainWindow::createStatusBar()
{
    // The state lives in a label of its own: Qt clears temporary messages whenever an action
    // with a status tip is hovered, and the state must not vanish with them.
    stateLabel = new QLabel(this);
    statusBar()->addPermanentWidget(stateLabel);
    showState(tr("Ready"));
}

void MainWindow::writeSettings()
{
    Settings::saveOptions(settings, engine->isAutoRecord());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (closeToTray(event))
        return;
    // Asked only when something records, once also for the background recordings: each song
    // is finished by the rules.
    if (somethingRecords()) {
        QMessageBox question(QMessageBox::Question, QStringLiteral("Tunecatch"),
                             tr("If you close Tunecatch, it will stop recording.\n"
                                "All unfinished recordings will be interrupted.\n"
                                "Are you sure you want to exit?"),
                             QMessageBox::NoButton, this);
        // Neither role is one that QMessageBox would pick as the escape button, so Esc and the
        // box's own close button give no answer.
        QPushButton *yes = question.addButton(tr("Yes"), QMessageBox::YesRole);
        question.addButton(tr("No"), QMessageBox::ActionRole);
        question.setDefaultButton(yes);
        question.exec();
        if (question.clickedButton() != yes) {
            event->ignore();
            return;
        }
    }
    Settings::saveWindowGeometry(saveGeometry());
    Settings::saveRecordingsPanel(!recordingsDock->isHidden());
    event->accept();
}

void MainWindow::updateEmptyHint()
{
    const bool empty = stationList->model()->rowCount() == 0;
    emptyHint->setVisible(empty);
    if (!empty)
        return;
    const QString choose = tr("Choose a genre on the left, or type a name, genre or country "
                              "into the search field to find a station.");
    switch (listing) {
    case Listing::Genre:
        emptyHint->setText(genreTree->currentIndex().isValid() ? tr("No stations in this genre.")
                                                               : choose);
        break;
    case Listing::Search:
        emptyHint->setText(tr("No station matches the search. Try fewer or other words."));
        break;
    case Listing::Favourites:
        // Where a first start begins.
        emptyHint->setText(choose + QLatin1Char('\n') +
                           tr("Ctrl+D keeps the station chosen here, among the favourites."));
        break;
    case Listing::Recent:
        emptyHint->setText(tr("No station played yet."));
        break;
    }
}

bool MainWindow::somethingRecords() const
{
    const bool songKept = engine->isAutoRecord() || (savedAny && savedSong == currentSong);
    return (engine->isActive() && songKept) || engine->runningRecordings() > 0;
}

QString MainWindow::stateText() const
{
    return stateLabel->text();
}

void MainWindow::showState(const QString &text, bool failed)
{
    nowPlaying->setState(text, failed);
    // The same state twice in a row (a stream ends with "Stopped" both from its own judgement
    // and from its socket) is one state.
    if (text == stateLabel->text())
        return;
    stateLabel->setText(text);
    emit stateTextChanged(text);
}

void MainWindow::showFailure(const QString &text, const QString &statusText)
{
    showState(statusText.isEmpty() ? text : statusText);
    nowPlaying->setState(text, true);
    nowPlaying->setTitle(QString());
    nowPlaying->setMark(NowPlaying::Mark::None);
    coverFlow->setCaptionShown(false);
    updateWindowTitle();
}

QString MainWindow::shownStationName() const
{
    return ownName.isEmpty() ? stationName : ownName;
}

void MainWindow::showStationName()
{
    nowPlaying->setStation(shownStationName());
    showStationDetails();
    updateWindowTitle();
}

void MainWindow::updateWindowTitle()
{
    QStringList parts;
    if (!nowPlaying->title().isEmpty())
        parts << nowPlaying->title();
    if (!nowPlaying->station().isEmpty())
        parts << nowPlaying->station();
    parts << QStringLiteral("Tunecatch");
    setWindowTitle(parts.join(QStringLiteral(" \u2014 ")));
}

void MainWindow::showNotice(const QString &text)
{
    statusBar()->showMessage(text, 10000);
}

void MainWindow::about()
{
    aboutDlg->setModal(true);
    aboutDlg->show();
}

void MainWindow::help()
{
    openUserGuide(userGuidePath());
}

QString MainWindow::userGuidePath()
{
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral(TUNECATCH_DOC_FROM_BIN "/README.md"));
    if (QFileInfo::exists(installed))
        return QFileInfo(installed).canonicalFilePath();
    const QString source = QStringLiteral(TUNECATCH_SOURCE_README);
    return QFileInfo::exists(source) ? source : QString();
}

void MainWindow::openUserGuide(const QString &path)
{
    if (!path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    // Never silent: where the guide is, to open by hand.
    const QString where =
        path.isEmpty() ? QString::fromLatin1(productSite) : QDir::toNativeSeparators(path);
    QMessageBox::information(
        this, QStringLiteral("Tunecatch"),
        tr("The user guide could not be opened here. It is at:\n%1").arg(where));
}

void MainWindow::options()
{
    optionsDlg->fill(settings);
    optionsDlg->setModal(true);
    optionsDlg->show();
}

void MainWindow::optionsAccepted(const Options &edited)
{
    settings = edited;
    applyOptions();
    applyTray();
    writeSettings();
}

// Hands the options to the objects that act on them.
void MainWindow::applyOptions()
{
    engine->setAcceptHttp(settings.playHttpStations);
    engine->setAcceptAac(settings.playAac);
    engine->setAcceptOgg(settings.playOgg);
    directory->setListAac(settings.playAac);
    directory->setListOgg(settings.playOgg);
    engine->setReconnect(settings.reconnect);
    SongRecorder::RecordOptions record;
    record.writeTags = settings.writeTags;
    record.cutAtFrames = settings.cutAtFrames;
    record.silenceSeconds =
        settings.cutAtFrames || settings.adjustCuts ? settings.silenceSearch : 0;
    record.skipDuplicates = settings.skipDuplicates;
    record.aacInMp4 = settings.aacInMp4;
    record.adjustCuts = settings.adjustCuts;
    engine->setRecordOptions(record);
    engine->setFolder(settings.musicFolder);
    engine->setMinimumSeconds(settings.skipLength);
    covers->setEnabled(settings.loadAlbumArt);
    CoverConfig coverConfig = covers->config();
    if (!settings.coverSources.isEmpty() && coverConfig.sources != settings.coverSources) {
        coverConfig.sources = settings.coverSources;
        covers->setConfig(coverConfig);
    }
    if (notifier)
        notifier->setEnabled(settings.notify);
}
