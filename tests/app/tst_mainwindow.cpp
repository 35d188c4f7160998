#include "app/mainwindow.h"
#include "app/settings.h"
#include "dialogs/aboutdlg.h"
#include "dialogs/optionsdlg.h"
#include "playback/player.h"
#include "recording/songfile.h"
#include "recording/songrecorder.h"
#include "tests/app/enginefixture.h"
#include "tests/app/windowfixture.h"
#include "tests/support/testmode.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsReady();
    void stateSurvivesStatusTipsAndNotices();
    void genreTreeShape();
    void musicFolderAndFirstSongFile();
    void existingUntitledIsKept();
    void unfinishedSongsFromEarlierRun();
    void readSettings_data();
    void readSettings();
    void readServices_data();
    void readServices();
    void nothingWrittenUntilAutoRecordToggles();
    void optionsOkTakesValuesOver();
    void optionsCancelLeavesWindowAlone();
    void optionsAacContainer_data();
    void optionsAacContainer();
    void playsTodaysStationsByDefault_data();
    void playsTodaysStationsByDefault();
    void aboutDialogIsOneObject();
    void closeAsks_data();
    void closeAsks();
    void shutdownKeepsOrDeletesSongFile_data();
    void shutdownKeepsOrDeletesSongFile();
    void translations_data();
    void translations();
    void failedToConnect_data();
    void failedToConnect();

private:
    void writeIni(const QString &text);
    QString musicDir() const { return home.path() + "/music/"; }

    QTemporaryDir home;
};

void TestMainWindow::initTestCase()
{
    // A private home first: init() below empties the settings store and the music folder.
    QStandardPaths::setTestModeEnabled(true);
    WindowFixture::initApplication();
    QVERIFY(home.isValid());
}

void TestMainWindow::init()
{
    // Each test starts from an empty settings store and an empty music folder.
    QSettings().clear();
    QSettings().sync();
    QDir(musicDir()).removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::MusicLocation)).removeRecursively();
}

void TestMainWindow::cleanup()
{
    QSettings().clear();
}

void TestMainWindow::writeIni(const QString &text)
{
    QSettings settings;
    const QString path = settings.fileName();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

void TestMainWindow::startsReady()
{
    MainWindow window;
    QCOMPARE(window.stateText(), QStringLiteral("Ready"));
    QCOMPARE(window.minimumSize(), QSize(800, 600));
    QVERIFY(window.windowTitle().isEmpty());
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));

    struct Expected {
        QAction *action;
        const char *text;
        const char *tip;
        bool enabled;
        bool checkable;
        bool icon;
    };
    const Expected actions[] = {
        {window.exitAct, "E&xit", "Exit the application", true, false, false},
        {window.aboutAct, "&About", "Show the application's About box", true, false, true},
        {window.optionsAct, "&Options", "Options", true, false, false},
        {window.helpAct, "&Help", "Show the application's Help", true, false, true},
        {window.autoRecAct, "Auto Record", "Auto Record all songs", true, true, true},
        {window.playPauseAct, "Play/Stop", "Play/Stop", false, false, true},
        {window.saveCurrentAct, "Save Current song", "Save Current song", false, false, true},
    };
    for (const Expected &e : actions) {
        QCOMPARE(e.action->text(), QString::fromLatin1(e.text));
        QCOMPARE(e.action->statusTip(), QString::fromLatin1(e.tip));
        QCOMPARE(e.action->isEnabled(), e.enabled);
        QCOMPARE(e.action->isCheckable(), e.checkable);
        QCOMPARE(!e.action->icon().isNull(), e.icon);
    }
    QVERIFY(!window.autoRecAct->isChecked());
    QCOMPARE(window.exitAct->shortcuts(), QKeySequence::keyBindings(QKeySequence::Quit));
    QCOMPARE(window.helpAct->shortcuts(), QKeySequence::keyBindings(QKeySequence::HelpContents));
    QCOMPARE(window.saveCurrentAct->iconText(), QStringLiteral("Save Current song"));

    // Menus and tool bars, in order.
    QStringList menus;
    for (QAction *a : window.menuBar()->actions())
        menus << (a->isSeparator() ? QStringLiteral("|") : a->text());
    QCOMPARE(menus, QStringList({"&File", "&Edit", "|", "&Help"}));
    auto names = [](const QList<QAction *> &list) {
        QStringList out;
        for (QAction *a : list)
            out << (a->isSeparator() ? QStringLiteral("|") : a->text());
        return out;
    };
    QCOMPARE(names(window.fileMenu->actions()),
             QStringList({"Open address...", "|", "Import favourites...", "Export favourites...",
                          "|", "E&xit"}));
    QCOMPARE(names(window.editMenu->actions()),
             QStringList({"Find station...", "Add to favourites", "|", "&Options",
                          "Update station list...", "|", "Play/Stop", "Auto Record", "|",
                          "Save Current song", "|", "Sleep timer", "|", "Scheduled recordings...",
                          "Recordings"}));
    QCOMPARE(names(window.helpMenu->actions()), QStringList({"&About", "&Help"}));
    QCOMPARE(window.editToolBar->windowTitle(), QStringLiteral("Edit"));
    QCOMPARE(names(window.editToolBar->actions()),
             QStringList({"Play/Stop", "Auto Record", "Save Current song", "|", "Mute", "Volume"}));
    QCOMPARE(window.helpToolBar->windowTitle(), QStringLiteral("Help"));
    QCOMPARE(names(window.helpToolBar->actions()), QStringList({"&About", "&Help"}));

    QCOMPARE(WindowFixture::stationCount(window.stationList), 0);
    QVERIFY(EngineFixture::stream(window) == nullptr);
    QVERIFY(EngineFixture::output(window) == nullptr);
}

void TestMainWindow::genreTreeShape()
{
    MainWindow window;
    const QTreeView *view = window.genreTree;
    QVERIFY(view->isHeaderHidden());
    const auto *tree = qobject_cast<const QStandardItemModel *>(view->model());
    QVERIFY(tree);
    // The genres, after the listener's own stations.
    QCOMPARE(tree->rowCount(), 27);
    QCOMPARE(tree->item(0)->text(), QStringLiteral("Favourites"));
    QCOMPARE(tree->item(1)->text(), QStringLiteral("Recently played"));
    int children = 0;
    const QStandardItem *misc = nullptr;
    for (int i = 0; i < tree->rowCount(); ++i) {
        const QStandardItem *item = tree->item(i);
        children += item->rowCount();
        QVERIFY(!view->isExpanded(item->index()));
        if (item->text() == QLatin1String("Misc"))
            misc = item;
    }
    QCOMPARE(children, 276);
    QVERIFY(misc);
    QCOMPARE(misc->rowCount(), 0);
    QCOMPARE(tree->item(2)->text(), QStringLiteral("Alternative"));
    QCOMPARE(tree->item(26)->text(), QStringLiteral("Themes"));
    QCOMPARE(tree->findItems("R&B/Urban", Qt::MatchExactly).size(), 1);
    QCOMPARE(tree->findItems("Rock & Roll", Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
    QVERIFY(!view->currentIndex().isValid());
}

void TestMainWindow::musicFolderAndFirstSongFile()
{
    const QString folder = musicDir() + "deep/er/folder/";
    writeIni("[Options]\nDirectory=" + folder + "\n");
    {
        MainWindow window;
        QVERIFY(QFileInfo(folder).isDir());
        // Written under its hidden partial name until it is kept.
        QCOMPARE(EngineFixture::songPath(window),
                 folder + "/" + SongFile::partialName(QStringLiteral("untitled.mp3")));
        QVERIFY(QFile::exists(EngineFixture::songPath(window)));
        QCOMPARE(EngineFixture::keptPath(window), QDir(folder).filePath("untitled.mp3"));
    }
    // Auto Record off, nothing marked: the file is gone after the window.
    QVERIFY(!QFile::exists(folder + "untitled.mp3"));
    QVERIFY(!QFile::exists(folder + SongFile::partialName(QStringLiteral("untitled.mp3"))));

    // With no setting, the folder is "Tunecatch" in the user's music folder, with a
    // trailing separator.
    QSettings().clear();
    MainWindow window;
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + "/Tunecatch/";
    QCOMPARE(window.settings.musicFolder, expected);
    QVERIFY(QFileInfo(expected).isDir());
    QVERIFY(expected.startsWith(QDir::homePath()));
}

void TestMainWindow::existingUntitledIsKept()
{
    QDir().mkpath(musicDir());
    QFile earlier(musicDir() + "untitled.mp3");
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier run's song");
    earlier.close();
    writeIni("[Options]\nDirectory=" + musicDir() + "\nAutoRecord=true\n");

    {
        MainWindow window;
        EngineFixture::writeAudio(window, "abc", 3);
    }
    // The song of this run is kept beside the earlier one, under the next free name.
    QFile kept(musicDir() + "/untitled (2).mp3");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("abc"));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("an earlier run's song"));
}

// A crash left a song under its hidden partial name in a station folder: the window makes it
// a visible file whose name says it is incomplete, and says so; a partial file written a
// moment ago (a recorder running beside the window) is left alone.
void TestMainWindow::unfinishedSongsFromEarlierRun()
{
    const QString station = musicDir() + "Night Owl/";
    QVERIFY(QDir().mkpath(station));
    const QString left = station + ".Band - Cut 2026-01-01 10-00-00.mp3.part";
    const QString live = station + ".Band - Live 2026-01-01 10-00-00.mp3.part";
    for (const QString &path : {left, live}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'x'));
        QVERIFY(file.flush());
        if (path == left)
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    }
    writeIni("[Options]\nDirectory=" + musicDir() + "\n");
    MainWindow window;
    const QString notice = window.statusBar()->currentMessage();
    QVERIFY2(notice.contains("Unfinished songs from an earlier run: 1"), qPrintable(notice));
    QVERIFY2(notice.contains("Night Owl"), qPrintable(notice));
    QVERIFY(!QFile::exists(left));
    QCOMPARE(QFileInfo(station + "Band - Cut 2026-01-01 10-00-00.incomplete.mp3").size(),
             qint64(2048));
    QVERIFY(QFile::exists(live));
}

void TestMainWindow::readSettings_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<bool>("autoRecord");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("skipLength");
    const QString fallback = "<default>";
    QTest::newRow("empty store") << "" << false << fallback << 30;
    QTest::newRow("all three") << "[Options]\nAutoRecord=true\nDirectory=/tmp/x/\nSkipLength=45\n"
                               << true << "/tmp/x/" << 45;
    QTest::newRow("junk skip length") << "[Options]\nSkipLength=abc\n" << false << fallback << 0;
    QTest::newRow("zero skip length") << "[Options]\nSkipLength=0\n" << false << fallback << 0;
    QTest::newRow("out of range kept") << "[Options]\nSkipLength=500\n" << false << fallback << 500;
    QTest::newRow("junk bool is true") << "[Options]\nAutoRecord=maybe\n" << true << fallback << 30;
    QTest::newRow("other group ignored") << "[Other]\nSkipLength=7\n" << false << fallback << 30;
    QTest::newRow("uncreatable folder") << "[Options]\nDirectory=/proc/no/such/place/\n"
                                        << false << "/proc/no/such/place/" << 30;
}

void TestMainWindow::readSettings()
{
    QFETCH(QString, ini);
    QFETCH(bool, autoRecord);
    QFETCH(QString, folder);
    QFETCH(int, skipLength);
    writeIni(ini);
    MainWindow window;
    QCOMPARE(window.audioEngine()->isAutoRecord(), autoRecord);
    QCOMPARE(window.autoRecAct->isChecked(), autoRecord);
    if (folder == QLatin1String("<default>"))
        QVERIFY(window.settings.musicFolder.endsWith("/Tunecatch/"));
    else
        QCOMPARE(window.settings.musicFolder, folder);
    QCOMPARE(window.settings.skipLength, skipLength);
    QVERIFY(window.settings.loadAlbumArt);
}

// The Services group and the hidden reconnect delay, read in one place for the objects that
// use them.
void TestMainWindow::readServices_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("directoryUrl");
    QTest::addColumn<QString>("radioBrowserUrl");
    QTest::addColumn<QStringList>("coverSources");
    QTest::addColumn<int>("reconnectDelayMs");
    QTest::newRow("empty store") << ""
                                 << "http://yp.shoutcast.com"
                                 << "https://de1.api.radio-browser.info"
                                 << QStringList{"imagesearch"} << 1000;
    QTest::newRow("trailing slashes and blanks go")
        << "[Services]\nDirectoryUrl=\" http://127.0.0.1:8000// \"\n"
           "RadioBrowserUrl=https://127.0.0.1:9/\n"
        << "http://127.0.0.1:8000"
        << "https://127.0.0.1:9" << QStringList{"imagesearch"} << 1000;
    QTest::newRow("cover order and reconnect delay")
        << "[Services]\nCoverSources=\"deezer,itunes\"\n[Options]\nReconnectDelayMs=20\n"
        << "http://yp.shoutcast.com"
        << "https://de1.api.radio-browser.info" << QStringList{"deezer", "itunes"} << 20;
}

void TestMainWindow::readServices()
{
    QFETCH(QString, ini);
    writeIni(ini);
    const Settings::Services services = Settings::loadServices();
    QTEST(services.directoryUrl, "directoryUrl");
    QTEST(services.radioBrowserUrl, "radioBrowserUrl");
    QTEST(services.covers.sources, "coverSources");
    QTEST(services.reconnectDelayMs, "reconnectDelayMs");
}

void TestMainWindow::nothingWrittenUntilAutoRecordToggles()
{
    const QString path = QSettings().fileName();
    QFile::remove(path);
    {
        MainWindow window;
        QVERIFY(!QFile::exists(path));
        window.autoRecAct->trigger();
        QVERIFY(window.audioEngine()->isAutoRecord());
    }
    QSettings settings;
    QCOMPARE(settings.value("Options/AutoRecord").toBool(), true);
    QVERIFY(settings.value("Options/Directory").toString().endsWith("/Tunecatch/"));
    QCOMPARE(settings.value("Options/SkipLength").toInt(), 30);
    // The services are read, never written.
    QVERIFY(!settings.contains("Services/DirectoryUrl"));
    QSettings().clear();
}

void TestMainWindow::optionsOkTakesValuesOver()
{
    writeIni("[Options]\nSkipLength=0\n");
    MainWindow window;
    window.optionsAct->trigger();
    OptionsDlg *dialog = window.optionsDlg;
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Options"));
    QCOMPARE(dialog->skipSpin->value(), 5);
    QCOMPARE(dialog->albumArtCheck->isChecked(), true);
    QCOMPARE(dialog->folderLabel->text(), window.settings.musicFolder);

    dialog->albumArtCheck->setChecked(false);
    dialog->folderLabel->setText(musicDir());
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    buttons->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(window.settings.loadAlbumArt, false);
    QCOMPARE(window.settings.musicFolder, musicDir());
    QCOMPARE(window.settings.skipLength, 5);
    QSettings settings;
    QCOMPARE(settings.value("Options/SkipLength").toInt(), 5);
    QCOMPARE(settings.value("Options/Directory").toString(), musicDir());
    QCOMPARE(settings.value("Options/AutoRecord").toBool(), false);
    QVERIFY(!settings.contains("Options/LoadAlbumArt"));
}

void TestMainWindow::optionsCancelLeavesWindowAlone()
{
    MainWindow window;
    const QString folder = window.settings.musicFolder;
    window.optionsAct->trigger();
    OptionsDlg *dialog = window.optionsDlg;
    dialog->folderLabel->setText("/somewhere/else");
    dialog->skipSpin->setValue(99);
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(window.settings.musicFolder, folder);
    QCOMPARE(window.settings.skipLength, 30);
    QVERIFY(!QSettings().contains("Options/SkipLength"));
    // The next opening shows the old folder again.
    window.optionsAct->trigger();
    QCOMPARE(dialog->folderLabel->text(), folder);
    QCOMPARE(dialog->skipSpin->value(), 30);
    dialog->close();
}

// The file kind of kept AAC songs: shown from the settings, chosen only while AAC stations
// play, and carried to the settings file and the recorder.
void TestMainWindow::optionsAacContainer_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<bool>("shownMp4");
    QTest::addColumn<bool>("playAac");
    QTest::addColumn<bool>("chooseMp4");
    QTest::addColumn<QString>("stored");
    QTest::newRow("nothing stored; AAC on, .m4a chosen") << "" << false << true << true << "m4a";
    QTest::newRow(".m4a stored; .aac chosen") << "PlayAac=true\nAacContainer=m4a\n"
                                              << true << true << false << "aac";
    QTest::newRow("capitals and blanks read as .m4a; AAC off keeps it")
        << "PlayAac=true\nAacContainer=\" M4A \"\n"
        << true << false << true << "m4a";
    QTest::newRow("an unknown kind reads as .aac") << "PlayAac=true\nAacContainer=mp3\n"
                                                   << false << true << false << "aac";
    QTest::newRow("AAC turned off; turned on with .m4a") << "PlayAac=false\n"
                                                         << false << true << true << "m4a";
}

void TestMainWindow::optionsAacContainer()
{
    QFETCH(QString, ini);
    QFETCH(bool, shownMp4);
    QFETCH(bool, playAac);
    QFETCH(bool, chooseMp4);
    QFETCH(QString, stored);
    writeIni("[Options]\n" + ini);
    // AAC stations play unless the user turned them off.
    const bool storedAac = !ini.contains("PlayAac=false");
    MainWindow window;
    window.optionsAct->trigger();
    OptionsDlg *dialog = window.optionsDlg;
    QComboBox *combo = dialog->aacContainerCombo;
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText(),
             shownMp4 ? QStringLiteral(".m4a files (MP4)") : QStringLiteral(".aac files (ADTS)"));
    QCOMPARE(combo->isEnabled(), storedAac);
    // The choice follows the AAC check box both ways.
    dialog->aacCheck->setChecked(!storedAac);
    QCOMPARE(combo->isEnabled(), !storedAac);
    dialog->aacCheck->setChecked(playAac);
    QCOMPARE(combo->isEnabled(), playAac);
    combo->setCurrentIndex(combo->findText(chooseMp4 ? QStringLiteral(".m4a files (MP4)")
                                                     : QStringLiteral(".aac files (ADTS)")));
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(window.settings.playAac, playAac);
    QCOMPARE(window.settings.aacInMp4, chooseMp4);
    QCOMPARE(QSettings().value("Options/AacContainer").toString(), stored);
    QCOMPARE(QSettings().value("Options/PlayAac").toBool(), playAac);
    QCOMPARE(EngineFixture::onRecorder(window,
                                       [](SongRecorder &r) { return r.recordOptions().aacInMp4; }),
             chooseMp4);
    // Opened again, the dialog shows what was taken.
    window.optionsAct->trigger();
    QCOMPARE(combo->currentData().toBool(), chooseMp4);
    QCOMPARE(combo->isEnabled(), playAac);
    dialog->close();
}

void TestMainWindow::playsTodaysStationsByDefault_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<bool>("http");
    QTest::addColumn<bool>("aac");
    QTest::newRow("nothing stored") << "" << true << true;
    QTest::newRow("web servers turned off") << "PlayHttpStations=false\n" << false << true;
    QTest::newRow("AAC turned off") << "PlayAac=false\n" << true << false;
    QTest::newRow("both turned off") << "PlayHttpStations=false\nPlayAac=false\n" << false << false;
}

// Stations that answer as web servers (Icecast) and AAC/HLS stations play unless the user
// turned them off: for the player, the background recordings and the Options dialog alike.
void TestMainWindow::playsTodaysStationsByDefault()
{
    QFETCH(QString, ini);
    QFETCH(bool, http);
    QFETCH(bool, aac);
    writeIni("[Options]\n" + ini);
    MainWindow window;
    QCOMPARE(window.settings.playHttpStations, http);
    QCOMPARE(window.settings.playAac, aac);
    QCOMPARE(EngineFixture::onPlayer(window, [](Player &p) { return p.acceptsHttp(); }), http);
    const StationRecording::Options background = window.backgroundOptions(QString());
    QCOMPARE(background.acceptHttp, http);
    QCOMPARE(background.acceptAac, aac);
    window.optionsAct->trigger();
    OptionsDlg *dialog = window.optionsDlg;
    QCOMPARE(dialog->httpCheck->text(),
             QStringLiteral("Play stations that answer as web servers (Icecast)"));
    QCOMPARE(dialog->aacCheck->text(), QStringLiteral("Play AAC and HLS stations"));
    QCOMPARE(dialog->httpCheck->isChecked(), http);
    QCOMPARE(dialog->aacCheck->isChecked(), aac);
    dialog->close();
}

void TestMainWindow::aboutDialogIsOneObject()
{
    MainWindow window;
    window.aboutAct->trigger();
    AboutDlg *first = window.aboutDlg;
    QVERIFY(first->isVisible());
    QVERIFY(first->isModal());
    QVERIFY(first->titleLabel->text().startsWith("<b>Tunecatch 1.1</b> <br>"));
    QVERIFY(first->webLabel->text().startsWith("web:&nbsp;&nbsp;&nbsp;&nbsp;<a href='"));
    QVERIFY(first->emailLabel->text().contains("href='mailto:"));
    QVERIFY(first->webLabel->openExternalLinks());
    QCOMPARE(first->iconLabel->pixmap().size(), QSize(128, 128));
    first->okButton->click();
    QVERIFY(!first->isVisible());
    window.aboutAct->trigger();
    QCOMPARE(window.aboutDlg, first);
    QCOMPARE(window.findChildren<AboutDlg *>().size(), 1);
    first->close();
}

void TestMainWindow::closeAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Yes closes") << "Yes" << true;
    QTest::newRow("No keeps the window") << "No" << false;
    QTest::newRow("Esc gives no answer") << "Esc" << false;
}

void TestMainWindow::closeAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QPointer<MainWindow> window = new MainWindow;
    window->show();
    QString text, title;
    bool escapeIgnored = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("Yes"));
        QPushButton *yes = nullptr, *no = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == QLatin1String("Yes"))
                yes = qobject_cast<QPushButton *>(b);
            else if (b->text() == QLatin1String("No"))
                no = qobject_cast<QPushButton *>(b);
        }
        QVERIFY(yes && no);
        if (answer == QLatin1String("Esc")) {
            QTest::keyClick(box, Qt::Key_Escape);
            box->close();
            escapeIgnored = box->isVisible();
            no->click();
        } else {
            (answer == QLatin1String("Yes") ? yes : no)->click();
        }
    });
    window->close();
    QCOMPARE(title, QStringLiteral("Tunecatch"));
    QCOMPARE(text,
             QStringLiteral("If you close Tunecatch, it will stop recording.\nAll unfinished "
                            "recordings will be interrupted.\nAre you sure you want to exit?"));
    if (answer == QLatin1String("Esc"))
        QVERIFY(escapeIgnored);
    if (closed) {
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 5000);
    } else {
        QCoreApplication::processEvents();
        QVERIFY(!window.isNull());
        QVERIFY(window->isVisible());
        delete window;
    }
}

void TestMainWindow::shutdownKeepsOrDeletesSongFile_data()
{
    QTest::addColumn<bool>("autoRecord");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("kept");
    QTest::newRow("nothing kept") << false << false << false;
    QTest::newRow("auto record") << true << false << true;
    QTest::newRow("marked") << false << true << true;
}

void TestMainWindow::shutdownKeepsOrDeletesSongFile()
{
    QFETCH(bool, autoRecord);
    QFETCH(bool, marked);
    QFETCH(bool, kept);
    writeIni(QStringLiteral("[Options]\nDirectory=%1\nAutoRecord=%2\n")
                 .arg(musicDir(), autoRecord ? "true" : "false"));
    QString path;
    {
        MainWindow window;
        path = EngineFixture::keptPath(window);
        EngineFixture::writeAudio(window, "abc", 3);
        if (marked)
            EngineFixture::onRecorder(window, [](SongRecorder &r) { r.saveCurrent(); });
    }
    QCOMPARE(QFile::exists(path), kept);
    if (kept) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("abc"));
    }
}

void TestMainWindow::translations_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translated");
    QTest::newRow("de_DE") << "de_DE" << true;
    QTest::newRow("de_AT") << "de_AT" << true;
    QTest::newRow("ja_JP") << "ja_JP" << true;
    QTest::newRow("ru_RU") << "ru_RU" << true;
    QTest::newRow("fr_FR") << "fr_FR" << false;
    QTest::newRow("C") << "C" << false;
}

void TestMainWindow::translations()
{
    QFETCH(QString, locale);
    QFETCH(bool, translated);
    QTranslator translator;
    QCOMPARE(translator.load("tunecatch_" + locale, ":/translations"), translated);
    QCoreApplication::installTranslator(&translator);
    {
        MainWindow window;
        const QString play = window.playPauseAct->text();
        QCOMPARE(play != QLatin1String("Play/Stop"), translated);
        QCOMPARE(play, QCoreApplication::translate("MainWindow", "Play/Stop"));
        QCOMPARE(window.optionsDlg->windowTitle(),
                 QCoreApplication::translate("OptionsDlg", "Options"));
        // The gaps: Japanese has no "Ready", German no "Can't connect".
        const QString ready = window.stateText();
        QCOMPARE(ready == QLatin1String("Ready"), !translated || locale.startsWith("ja"));
    }
    QCoreApplication::removeTranslator(&translator);
}

// Hovering a menu entry or tool button shows its status tip as a temporary message and
// clears it on leaving; a notice takes the temporary area too. The state stays in view.
void TestMainWindow::stateSurvivesStatusTipsAndNotices()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStatusBar *bar = window.statusBar();

    QVERIFY(window.playPauseAct->showStatusText(&window));
    QCOMPARE(bar->currentMessage(), QStringLiteral("Play/Stop"));
    QCOMPARE(window.stateText(), QStringLiteral("Ready"));
    QVERIFY(window.stateLabel->isVisible());

    QStatusTipEvent leave{QString()};
    QCoreApplication::sendEvent(&window, &leave);
    QVERIFY(bar->currentMessage().isEmpty());
    QCOMPARE(window.stateText(), QStringLiteral("Ready"));
    QVERIFY(window.stateLabel->isVisible());

    window.showNotice(QStringLiteral("A notice"));
    QCOMPARE(bar->currentMessage(), QStringLiteral("A notice"));
    QCOMPARE(window.stateText(), QStringLiteral("Ready"));
    QVERIFY(window.stateLabel->isVisible());
}

void TestMainWindow::failedToConnect_data()
{
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::addColumn<QString>("loggingRules"); // QT_LOGGING_RULES; empty: not set
    QTest::addColumn<bool>("debugShown");
    QTest::newRow("no catalogue") << false << "" << false;
    QTest::newRow("a folder in the catalogue's place") << true << "" << false;
    QTest::newRow("no catalogue, diagnostics asked for")
        << false << "tunecatch.*.debug=true" << true;
}

// The program started without a usable catalogue: the error, exit status 1, and the music
// folder and the working folder left as they were (no untitled.mp3, no empty stations.db).
// Its diagnostics (the reason as a debug line) reach standard error only when asked for.
void TestMainWindow::failedToConnect()
{
    QFETCH(bool, folderInItsPlace);
    QFETCH(QString, loggingRules);
    QFETCH(bool, debugShown);
    QTemporaryDir startHome;
    QVERIFY(startHome.isValid());
    const QDir work(startHome.filePath("work"));
    const QDir music(startHome.filePath("music"));
    QVERIFY(work.mkpath(".") && music.mkpath("."));
    if (folderInItsPlace)
        QVERIFY(work.mkdir("stations.db"));
    QVERIFY(QDir(startHome.filePath("config/Brightfen")).mkpath("."));
    QFile settingsFile(startHome.filePath("config/Brightfen/Tunecatch.conf"));
    QVERIFY(settingsFile.open(QIODevice::WriteOnly));
    settingsFile.write("[Options]\nDirectory=" + music.path().toUtf8() + "/\n");
    settingsFile.close();
    const auto contents = [](const QDir &dir) {
        return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList workBefore = contents(work);

    QProcess process;
    process.setWorkingDirectory(work.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", startHome.path());
    env.insert("XDG_CONFIG_HOME", startHome.filePath("config"));
    env.insert("XDG_DATA_HOME", startHome.filePath("data"));
    env.insert("XDG_CACHE_HOME", startHome.filePath("cache"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("QT_LOGGING_RULES");
    env.remove("QT_LOGGING_CONF");
    if (!loggingRules.isEmpty())
        env.insert("QT_LOGGING_RULES", loggingRules);
    process.setProcessEnvironment(env);
    process.start(TUNECATCH_BINARY, {});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.contains("Failed to connect."), "no fatal message");
    QVERIFY2(err.contains("tunecatch.app") == debugShown, err.constData());
    QCOMPARE(contents(work), workBefore);
    QCOMPARE(contents(music), QStringList());
    QVERIFY(!QFileInfo::exists(startHome.filePath("data/Brightfen/Tunecatch/stations.db")));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
