#include "app/mainwindow.h"

#include "app/logging.h"
#include "coverflow/coverflow.h"
#include "dialogs/aboutdlg.h"
#include "dialogs/optionsdlg.h"
#include "directory/resphandler.h"
#include "playback/shoutcastiodevice.h"
#include "recording/songfile.h"

#include <QAction>
#include <QApplication>
#include <QAudioSink>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMediaDevices>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSqlError>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdlib>

Q_LOGGING_CATEGORY(lcApp, "tunecatch.app")
Q_LOGGING_CATEGORY(lcDirectory, "tunecatch.directory")
Q_LOGGING_CATEGORY(lcPlayback, "tunecatch.playback")
Q_LOGGING_CATEGORY(lcRecording, "tunecatch.recording")

namespace
{
const char productSite[] = "https://tunecatch.brightfen.org/";
const char defaultDirectoryUrl[] = "http://yp.shoutcast.com";
const char defaultImageSearchUrl[] = "http://www.google.com";
} // namespace

MainWindow::MainWindow() : QMainWindow(nullptr)
{
    int error = 0;
    mpg123_init();
    decoder = mpg123_new(nullptr, &error);
    mpg123_open_feed(decoder);

    musicFolder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation) +
                  QDir::separator() + QStringLiteral("Tunecatch") + QDir::separator();

    googleHandler = new GoogleRespHandler(this);
    imageHandler = new ImageRespHandler(this);
    stationHandler = new StationRespHandler(this);

    setAttribute(Qt::WA_DeleteOnClose);

    aboutDlg = new AboutDlg(this);
    optionsDlg = new OptionsDlg(this);

    genreTree = new QTreeWidget(this);
    genreTree->header()->close();
    genreTree->setColumnCount(1);
    loadGenres();
    connect(genreTree, &QTreeWidget::currentItemChanged, this, &MainWindow::currentGenreChanged);

    stationList = new QListWidget(this);
    connect(stationList, &QListWidget::currentItemChanged, this,
            &MainWindow::currentStationChanged);

    coverFlow = new CoverFlow(this);
    connect(coverFlow, &CoverFlow::centerIndexChanged, this, &MainWindow::centerIndexChanged);

    setMinimumSize(800, 600);

    // Redirects are followed by replyFinished, through the "Location" header.
    networkManager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    connect(&networkManager, &QNetworkAccessManager::finished, this, &MainWindow::replyFinished);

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
    createMenus();
    createToolBars();
    createStatusBar();

    audioDevice = QMediaDevices::defaultAudioOutput();

    readSettings();
    autoRecAct->setChecked(autoRecord);

    QDir().mkpath(QDir(musicFolder).absolutePath());
    songFile = new QFile;
    openSongFile(QStringLiteral("untitled.mp3"));

    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QStringLiteral("stations.db"));
    if (!db.open()) {
        qCDebug(lcDirectory) << db.lastError();
        // The one fatal error: reported on standard error, exit status 1, no core dump.
        qCritical("Failed to connect.");
        std::exit(EXIT_FAILURE);
    }
}

MainWindow::~MainWindow()
{
    if (stream) {
        // Its last states would reach a window that is half gone.
        disconnect(stream, nullptr, this, nullptr);
        stream->close();
        delete stream;
        stream = nullptr;
    }
    if (!saveCurrentRequested && !autoRecord) {
        songFile->remove();
        delete songFile;
    } else {
        songFile->close();
        delete songFile;
    }
    songFile = nullptr;
    stopAudio();
    delete googleHandler;
    delete imageHandler;
    delete stationHandler;
    db.close();
    mpg123_exit();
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
}

void MainWindow::createMenus()
{
    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(exitAct);

    editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->addAction(optionsAct);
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
    statusBar()->showMessage(tr("Ready"));
}

void MainWindow::readSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Options"));
    if (settings.contains(QStringLiteral("AutoRecord")))
        autoRecord = settings.value(QStringLiteral("AutoRecord")).toBool();
    if (settings.contains(QStringLiteral("Directory")))
        musicFolder = settings.value(QStringLiteral("Directory")).toString();
    if (settings.contains(QStringLiteral("SkipLength")))
        skipLength = settings.value(QStringLiteral("SkipLength")).toInt();
    settings.endGroup();

    settings.beginGroup(QStringLiteral("Services"));
    directoryUrl =
        settings.value(QStringLiteral("DirectoryUrl"), QString::fromLatin1(defaultDirectoryUrl))
            .toString();
    imageSearchUrl =
        settings.value(QStringLiteral("ImageSearchUrl"), QString::fromLatin1(defaultImageSearchUrl))
            .toString();
    settings.endGroup();
    while (directoryUrl.endsWith(u'/'))
        directoryUrl.chop(1);
    while (imageSearchUrl.endsWith(u'/'))
        imageSearchUrl.chop(1);
}

void MainWindow::writeSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Options"));
    settings.setValue(QStringLiteral("AutoRecord"), autoRecord);
    settings.setValue(QStringLiteral("Directory"), musicFolder);
    settings.setValue(QStringLiteral("SkipLength"), skipLength);
    settings.endGroup();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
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
    if (question.clickedButton() == yes)
        event->accept();
    else
        event->ignore();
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
    optionsDlg->fill(loadAlbumArt, skipLength, musicFolder);
    optionsDlg->setModal(true);
    optionsDlg->show();
}

void MainWindow::centerIndexChanged(int index)
{
    Q_UNUSED(index);
}
