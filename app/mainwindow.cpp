#include "app/mainwindow.h"

#include "app/logging.h"
#include "app/recordingsdock.h"
#include "app/settings.h"
#include "app/songslides.h"
#include "coverflow/coverflow.h"
#include "covers/coverlookup.h"
#include "desktop/mprisservice.h"
#include "desktop/notifier.h"
#include "desktop/resumewatch.h"
#include "dialogs/aboutdlg.h"
#include "dialogs/optionsdlg.h"
#include "dialogs/updatedlg.h"
#include "directory/stationdirectory.h"
#include "directory/stationprefs.h"
#include "directory/tunein.h"
#include "engine/audioengine.h"
#include "engine/schedule.h"
#include "recording/songrecorder.h"
#include "recording/unfinishedsongs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcApp, "tunecatch.app")

namespace
{
const char productSite[] = "https://tunecatch.brightfen.org/";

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

    stationList = new QListView(this);
    stationList->setObjectName(QStringLiteral("stationList"));
    // Every row is one line of the same height: the view lays out a long list without asking
    // each row for its size.
    stationList->setUniformItemSizes(true);
    stationList->setModel(directory->stationModel());
    stationList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stationList->setContextMenuPolicy(Qt::CustomContextMenu);
    stationPrefs = std::make_unique<StationPreferences>();
    coverFlow = new CoverFlow(this);
    slides = new SongSlides(coverFlow, covers, this);

    setMinimumSize(800, 600);

    auto *central = new QWidget(this);
    auto *columns = new QHBoxLayout(central);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    left->addWidget(genreTree, 0);
    left->addWidget(stationList, 0);
    right->addWidget(coverFlow);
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
    covers->setEnabled(settings.loadAlbumArt);
    engine->setReconnectBaseDelay(services.reconnectDelayMs);
    reconnectDelayMs = services.reconnectDelayMs;
    applyOptions();
    bundledCatalog = bundledCatalogPath();

    connectObjects();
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
    stationList->viewport()->installEventFilter(new RightPressFilter(stationList));
    connect(optionsDlg, &OptionsDlg::optionsAccepted, this, &MainWindow::optionsAccepted);
    connect(updateDlg, &UpdateDlg::catalogUpdated, this, &MainWindow::catalogUpdated);

    connect(engine, &AudioEngine::stateChanged, this, &MainWindow::shoutcastChangedState);
    connect(engine, &AudioEngine::songStarted, this, &MainWindow::songStarted);
    connect(engine, &AudioEngine::activeChanged, this, &MainWindow::playerActive);
    connect(engine, &AudioEngine::retuneRequested, this, [this] { tuneIn(stationId); });
    connect(engine, &AudioEngine::gaveUp, this, [this] { showState(tr("Stopped")); });
    connect(engine, &AudioEngine::problem, this, &MainWindow::showNotice);
    connect(engine, &AudioEngine::notice, this, &MainWindow::showNotice);
    connect(engine, &AudioEngine::reconnecting, this, [this] { showState(tr("Reconnecting...")); });
    // The engine reports "Stopped" itself when it gives up reconnecting.
    connect(engine, &AudioEngine::gaveUpReconnecting, this, [this] { playerActive(false); });
    connect(engine, &AudioEngine::droppedShort, slides,
            [this](quint64 song, const QString &) { slides->songDroppedShort(song); });
    connect(slides, &SongSlides::coverForSong, engine, &AudioEngine::setCover);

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
        mpris->setTrack(title, stationName);
        notifier->showTitle(title, stationName, QString());
    });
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

    autoRecAct = new QAction(QIcon(QStringLiteral(":/img/rec.png")), tr("Auto Record"), this);
    autoRecAct->setStatusTip(tr("Auto Record all songs"));
    autoRecAct->setCheckable(true);
    connect(autoRecAct, &QAction::triggered, this, &MainWindow::autoRec);

    playPauseAct = new QAction(QIcon(QStringLiteral(":/img/play.png")), tr("Play/Stop"), this);
    playPauseAct->setStatusTip(tr("Play/Stop"));
    playPauseAct->setEnabled(false);
    connect(playPauseAct, &QAction::triggered, this, &MainWindow::playPause);

    saveCurrentAct =
        new QAction(QIcon(QStringLiteral(":/img/save.png")), tr("Save Current song"), this);
    saveCurrentAct->setStatusTip(tr("Save Current song"));
    saveCurrentAct->setIconText(tr("Save Current song"));
    saveCurrentAct->setEnabled(false);
    connect(saveCurrentAct, &QAction::triggered, this, &MainWindow::saveCurrent);

    updateStationsAct = new QAction(tr("Update station list..."), this);
    updateStationsAct->setStatusTip(tr("Update station list..."));
    connect(updateStationsAct, &QAction::triggered, this, &MainWindow::updateStations);
}

void MainWindow::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(exitAct);

    editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->addAction(optionsAct);
    editMenu->addAction(updateStationsAct);
    editMenu->addSeparator();
    editMenu->addAction(playPauseAct);
    editMenu->addAction(autoRecAct);
    editMenu->addSeparator();
    editMenu->addAction(saveCurrentAct);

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

    helpToolBar = addToolBar(tr("Help"));
    helpToolBar->addAction(aboutAct);
    helpToolBar->addAction(helpAct);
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
    // Asked once, also for the background recordings: each song is finished by the rules.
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
    if (question.clickedButton() == yes) {
        Settings::saveWindowGeometry(saveGeometry());
        event->accept();
    } else {
        event->ignore();
    }
}

QString MainWindow::stateText() const
{
    return stateLabel->text();
}

void MainWindow::showState(const QString &text)
{
    // The same state twice in a row (a stream ends with "Stopped" both from its own judgement
    // and from its socket) is one state.
    if (text == stateLabel->text())
        return;
    stateLabel->setText(text);
    emit stateTextChanged(text);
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
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(productSite)));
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
    directory->setListAac(settings.playAac);
    engine->setReconnect(settings.reconnect);
    SongRecorder::RecordOptions record;
    record.writeTags = settings.writeTags;
    record.cutAtFrames = settings.cutAtFrames;
    record.silenceSeconds = settings.cutAtFrames ? settings.silenceSearch : 0;
    record.skipDuplicates = settings.skipDuplicates;
    record.aacInMp4 = settings.aacInMp4;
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
