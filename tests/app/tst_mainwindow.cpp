/*
 * Drives a real MainWindow, and at the end the program's own executable, and checks what the
 * listener would see and what is left on disk. Most tests follow one path: put settings, files or
 * a catalogue in place, build a window that reads them while it is constructed, act through its
 * actions and widgets, then compare widgets, settings and files. That order matters, because text
 * written after the window exists comes too late for its start, and a song file reaches its final
 * state only when the window is destroyed. The tests share the settings store, the music folder
 * and a stations.db in the working folder; init() resets the first two, and a test that writes a
 * catalogue removes it itself.
 */
#include "app/genrenames.h"
#include "app/mainwindow.h"
#include "app/nowplaying.h"
#include "app/recordingsdock.h"
#include "app/settings.h"
#include "app/translations.h"
#include "coverflow/coverflow.h"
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
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// Qt Test calls the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row, with init() before and
// cleanup() after every row. A new test therefore needs only a slot here, but it must not count on
// anything an earlier row left behind.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsReady();
    void accessKeysUniqueInEveryMenu();
    void playbackShortcuts_data();
    void playbackShortcuts();
    void helpOpensTheUserGuide();
    void recordingsPanelRemembered();
    void defaultSizeFitsSmallScreens();
    void emptyListSaysWhatToDo();
    void genreNamesTranslated();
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
    void optionsGrouped();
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
    void qtTranslationsFollow_data();
    void qtTranslationsFollow();
    void failedToConnect_data();
    void failedToConnect();

private:
    // Has to be called before the MainWindow of the test is constructed.
    void writeIni(const QString &text);
    // Ends with a slash, so file names are appended directly, and the text can be compared as it
    // stands with the folder kept in the settings.
    QString musicDir() const { return home.path() + "/music/"; }

    // Lives as long as the test object and is deleted with it. init() removes only the music
    // folder inside it, so the directory itself stays valid for every test.
    QTemporaryDir home;
};

namespace
{
// Every entry of a menu, separators as "|".
QStringList entryTexts(const QList<QAction *> &actions)
{
    QStringList out;
    for (QAction *a : actions)
        out << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return out;
}

// The access key of a menu text ("&Play/Stop": 'p'); a null character when it has none or
// more than one.
QChar accessKey(const QString &text)
{
    // Qt shows "&&" as a plain ampersand, so these pairs go before the marks are counted. "Save &&
    // &Quit" becomes "Save  &Quit", which has one mark left and gives 'q'; without this step three
    // would be counted.
    QString rest = text;
    rest.replace(QLatin1String("&&"), QString());
    if (rest.count(QLatin1Char('&')) != 1)
        return QChar();
    const qsizetype at = rest.indexOf(QLatin1Char('&'));
    // A mark at the very end has no letter after it and gives the null character. Lower case makes
    // "&S" and "&s" count as the same key, as they are on the keyboard.
    return at + 1 < rest.size() ? rest.at(at + 1).toLower() : QChar();
}

// Remembers the addresses the desktop is asked to open, in place of the desktop's viewer.
class UrlCatcher : public QObject
{
    Q_OBJECT

public slots:
    // Called by its name, "open", through QDesktopServices, so renaming the slot means changing
    // the string given to setUrlHandler() too.
    void open(const QUrl &url) { urls << url; }

public:
    QList<QUrl> urls;
};

// A translator that knows one text of one context.
class OneText : public QTranslator
{
public:
    // The context and source pointers are kept, not copied, so they must point to text that
    // outlives the translator; string literals do.
    OneText(const char *inContext, const char *sourceText, const QString &translated)
        : context(inContext), source(sourceText), translation(translated)
    {
    }
    // A QTranslator without a loaded file calls itself empty, and installTranslator() then returns
    // false without announcing the language change. The text here is held in memory, so the answer
    // has to be given by hand.
    bool isEmpty() const override { return false; }
    QString translate(const char *c, const char *s, const char *, int) const override
    {
        // A null string tells Qt to ask the next translator and finally fall back to the source
        // text. That is why other names, such as "Blues", stay in English while this translator is
        // installed.
        return qstrcmp(c, context) == 0 && qstrcmp(s, source) == 0 ? translation : QString();
    }

private:
    const char *context;
    const char *source;
    QString translation;
};
} // namespace

void TestMainWindow::initTestCase()
{
    // A private home first: init() below empties the settings store and the music folder.
    QStandardPaths::setTestModeEnabled(true);
    WindowFixture::initApplication();
    // When this fails, Qt Test runs none of the test functions, so no test works with an invalid
    // folder.
    QVERIFY(home.isValid());
}

void TestMainWindow::init()
{
    // Each test starts from an empty settings store and an empty music folder.
    QSettings().clear();
    // Brings the cleared store to disk now, so that no pending change is written later over the
    // text that writeIni() puts in the same file.
    QSettings().sync();
    QDir(musicDir()).removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::MusicLocation)).removeRecursively();
}

// Runs after a failed test as well, so stored values do not outlast the row that wrote them, the
// last one included.
void TestMainWindow::cleanup()
{
    QSettings().clear();
}

// Replaces the whole settings file with the given text. Writing it raw, not through setValue(),
// lets the tests store junk values, quoted blanks and comma lists just as a user's editor could
// leave them.
void TestMainWindow::writeIni(const QString &text)
{
    // Asked only for the path, so the text lands in the file that a default QSettings reads. It
    // has no changes of its own, so its destructor does not write over the new text.
    QSettings settings;
    const QString path = settings.fileName();
    // The folder of the settings file may not exist yet, and QFile does not create folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failure returns from this helper only: the test is marked as failed, but its caller
    // carries on with the old settings.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

void TestMainWindow::startsReady()
{
    MainWindow window;
    QCOMPARE(window.stateText(), QStringLiteral("Ready"));
    QCOMPARE(window.minimumSize(), QSize(800, 600));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tunecatch"));
    // A window with this attribute deletes itself once a close is accepted. Tests that close a
    // window therefore create it with new and watch it through a QPointer; those that keep it on
    // the stack must not call close() on it.
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));

    // One row of the table below: the action and its expected text, status tip, enabled state,
    // checkable state and whether it has an icon at all.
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
        {window.autoRecAct, "&Auto Record", "Auto Record all songs", true, true, true},
        {window.playPauseAct, "&Play/Stop", "Play/Stop", false, false, true},
        {window.saveCurrentAct, "&Save Current song", "Save Current song", false, false, true},
        {window.muteAct, "&Mute", "", true, true, true},
    };
    // Play/Stop and Save Current song are expected to be disabled, as nothing plays in a fresh
    // window. Tests that need them earlier start a station or enable the action by hand.
    for (const Expected &e : actions) {
        QCOMPARE(e.action->text(), QString::fromLatin1(e.text));
        QCOMPARE(e.action->statusTip(), QString::fromLatin1(e.tip));
        QCOMPARE(e.action->isEnabled(), e.enabled);
        QCOMPARE(e.action->isCheckable(), e.checkable);
        QCOMPARE(!e.action->icon().isNull(), e.icon);
    }
    QVERIFY(!window.autoRecAct->isChecked());
    // The standard keys differ between platforms and may be several, so the expected list comes
    // from Qt and not from a fixed key.
    QCOMPARE(window.exitAct->shortcuts(), QKeySequence::keyBindings(QKeySequence::Quit));
    QCOMPARE(window.helpAct->shortcuts(), QKeySequence::keyBindings(QKeySequence::HelpContents));
    // The icon text has no access key mark, unlike text(); a change to the menu wording can leave
    // it as it was.
    QCOMPARE(window.saveCurrentAct->iconText(), QStringLiteral("Save Current song"));
    QCOMPARE(window.autoRecAct->iconText(), QStringLiteral("Auto Record"));
    QCOMPARE(window.playPauseAct->iconText(), QStringLiteral("Play/Stop"));

    // Menus and tool bars, in order.
    const auto names = entryTexts;
    // The texts are compared with their access key marks and with "|" for each separator, so a
    // moved entry, a changed key or a lost separator each fails here.
    QCOMPARE(names(window.menuBar()->actions()),
             QStringList({"&File", "&Edit", "&Playback", "&View", "|", "&Help"}));
    QCOMPARE(names(window.fileMenu->actions()),
             QStringList({"&Open address...", "|", "&Import favourites...", "Ex&port favourites...",
                          "|", "Open &music folder", "E&xit"}));
    QCOMPARE(names(window.editMenu->actions()),
             QStringList({"&Find station...", "Add to fa&vourites", "|", "&Options",
                          "&Update station list...", "|", "&Scheduled recordings..."}));
    QCOMPARE(names(window.playbackMenu->actions()),
             QStringList({"&Play/Stop", "&Auto Record", "&Save Current song", "Sa&ve previous song",
                          "|", "Pause/&Resume", "&Back 15 s", "&Forward 15 s", "&Live", "|",
                          "Volume &up", "Volume &down", "&Mute", "|", "Sl&eep timer"}));
    QCOMPARE(names(window.viewMenu->actions()), QStringList({"&Recordings", "&Songs", "&Heard"}));
    QCOMPARE(names(window.helpMenu->actions()), QStringList({"&About", "&Help"}));
    QCOMPARE(window.editToolBar->windowTitle(), QStringLiteral("Edit"));
    // Only the playing and recording controls; About and Help stay in their menu.
    QCOMPARE(
        names(window.editToolBar->actions()),
        QStringList({"&Play/Stop", "&Auto Record", "&Save Current song", "|", "Mute", "Volume"}));
    // About and Help have their tool bar, hidden until the listener shows it.
    QCOMPARE(window.findChildren<QToolBar *>().size(), 2);
    QCOMPARE(window.helpToolBar->windowTitle(), QStringLiteral("Help"));
    QCOMPARE(names(window.helpToolBar->actions()), QStringList({"&About", "&Help"}));
    QVERIFY(window.helpToolBar->isHidden());
    // Mute is an icon that stays pressed, the same action as the menu's entry.
    QCOMPARE(window.muteButton->defaultAction(), window.muteAct);
    // The icon holds one picture for each state. Before muting it must differ from the mute
    // picture; after the action is checked, its On picture must be that one.
    QVERIFY(!WindowFixture::sameIcon(window.muteAct->icon(), ":/img/mute.png"));
    window.muteAct->setChecked(true);
    // The On state is asked for outright, because pixmap() with only a size returns the picture of
    // the Off state.
    QCOMPARE(window.muteAct->icon().pixmap(32, 32, QIcon::Normal, QIcon::On).toImage(),
             QIcon(":/img/mute.png").pixmap(32, 32).toImage());
    QCOMPARE(window.volumeSlider->toolTip(), QStringLiteral("Volume: 100%"));
    // The tool tip has to follow the value, not just be right at the start: from 100% to 35%.
    window.volumeSlider->setValue(35);
    QCOMPARE(window.volumeSlider->toolTip(), QStringLiteral("Volume: 35%"));

    QCOMPARE(WindowFixture::stationCount(window.stationList), 0);
    // Neither a stream nor an audio output may exist before something is played.
    QVERIFY(EngineFixture::stream(window) == nullptr);
    QVERIFY(EngineFixture::output(window) == nullptr);
}

// Every entry of every menu (sub-menus too) has one access key, none used twice in a menu.
void TestMainWindow::accessKeysUniqueInEveryMenu()
{
    MainWindow window;
    QList<QMenu *> menus;
    // Collects the menus hanging directly on the bar; the separator between View and Help has none
    // and is passed over.
    for (QAction *a : window.menuBar()->actions())
        if (a->menu())
            menus << a->menu();
    QStringList bar;
    for (QAction *a : window.menuBar()->actions())
        if (!a->isSeparator())
            bar << a->text();
    // File, Edit, Playback, View and Help. The loop further down adds sub-menus to the same list,
    // so this count has to be taken first.
    QCOMPARE(menus.size(), 5);
    // A QVERIFY2 inside the lambda leaves only the lambda. The failure is still recorded, and the
    // loop goes on to the remaining menus, so one run can report faults in several of them.
    const auto check = [](const QString &where, const QStringList &texts) {
        QSet<QChar> keys;
        for (const QString &text : texts) {
            // The set starts empty for each menu, so the same letter may serve in two menus.
            // Within Playback, "&Save Current song" takes 's', which is why "Sa&ve previous song"
            // has to use 'v'.
            const QChar key = accessKey(text);
            QVERIFY2(!key.isNull(), qPrintable(where + ": no single access key in " + text));
            QVERIFY2(!keys.contains(key), qPrintable(where + ": key of " + text + " used twice"));
            keys.insert(key);
        }
    };
    check(QStringLiteral("menu bar"), bar);
    // The list grows while it is walked, so that sub-menus at any depth are reached. That needs an
    // index and a size read anew on each turn: a range-based loop would hold iterators that
    // appending can invalidate.
    for (int i = 0; i < menus.size(); ++i) {
        QStringList texts;
        for (QAction *a : menus[i]->actions()) {
            if (a->isSeparator())
                continue;
            texts << a->text();
            if (a->menu())
                menus << a->menu();
        }
        check(menus[i]->title(), texts);
    }
    // Proves that at least one sub-menu was found. Without it, the test would still pass if nested
    // menus were no longer reached.
    QVERIFY(menus.size() > 5);
}

void TestMainWindow::playbackShortcuts_data()
{
    // The action is named by a word, because no window exists yet when the rows are built; the
    // test turns the word into the window's action.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Play/Stop") << "play" << QKeySequence(Qt::CTRL | Qt::Key_Space);
    QTest::newRow("Save current song") << "save" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("Volume up") << "up" << QKeySequence(Qt::CTRL | Qt::Key_Up);
    QTest::newRow("Volume down") << "down" << QKeySequence(Qt::CTRL | Qt::Key_Down);
    QTest::newRow("Mute") << "mute" << QKeySequence(Qt::CTRL | Qt::Key_M);
}

// The Playback menu's keys, pressed in the window with the station list focused, trigger
// their actions and do what the actions do.
void TestMainWindow::playbackShortcuts()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence, keys);
    // A loopback station that accepts and never answers: the player stays at connecting.
    QTcpServer silent;
    // Port 0 lets the system choose a free port, so test runs side by side do not collide. The
    // address is then built from serverPort().
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    MainWindow window;
    window.show();
    window.activateWindow();
    // Shortcuts work only in the active window; keys sent before activation would trigger nothing.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Starts in the middle so that one step up and one step down both stay inside the slider's
    // range.
    window.volumeSlider->setValue(50);
    window.playAddress(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()),
                       QStringLiteral("Silent"), false);
    // The silent station never delivers a song that would enable saving, and a disabled action
    // ignores its shortcut.
    window.saveCurrentAct->setEnabled(true);
    QAction *target = action == QLatin1String("play")   ? window.playPauseAct
                      : action == QLatin1String("save") ? window.saveCurrentAct
                      : action == QLatin1String("up")   ? window.volumeUpAct
                      : action == QLatin1String("down") ? window.volumeDownAct
                                                        : window.muteAct;
    QCOMPARE(target->shortcut(), keys);
    QVERIFY(window.playbackMenu->actions().contains(target));
    // Counts the triggers. Exactly one means that the key reached the action and that no second
    // action claims the same key, since Qt triggers neither when a shortcut is ambiguous.
    QSignalSpy triggered(target, &QAction::triggered);
    // The list is the likeliest widget to swallow Ctrl+Space or Ctrl+Up for its own selection and
    // movement, so the keys have to get past it.
    window.stationList->setFocus();
    QTest::keySequence(&window, keys);
    QCOMPARE(triggered.size(), 1);
    if (action == QLatin1String("play")) {
        // The player was already connecting, so Play/Stop has to stop it.
        QVERIFY(!window.audioEngine()->isActive());
    } else if (action == QLatin1String("save")) {
        QCOMPARE(window.nowPlaying->mark(), NowPlaying::Mark::Saved);
    } else if (action == QLatin1String("up")) {
        // One step is 5 points: 50 becomes 55 here and 45 for Volume down.
        QCOMPARE(window.volumeSlider->value(), 55);
    } else if (action == QLatin1String("down")) {
        QCOMPARE(window.volumeSlider->value(), 45);
    } else {
        // The action, the tool button and the volume the engine really uses are checked
        // separately, as the picture could change without the sound going off.
        QVERIFY(window.muteAct->isChecked());
        QVERIFY(window.muteButton->isChecked());
        QCOMPARE(EngineFixture::volume(window), 0.0f);
    }
}

// F1 opens the README in the desktop's viewer: from the build tree, the source tree's. When
// there is none to open, a box says where the guide is.
void TestMainWindow::helpOpensTheUserGuide()
{
    UrlCatcher catcher;
    // From here on, openUrl() with a file address calls the catcher's slot and starts no program
    // on the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    {
        MainWindow window;
        QCOMPARE(window.helpAct->shortcuts(),
                 QKeySequence::keyBindings(QKeySequence::HelpContents));
        window.helpAct->trigger();
        QCOMPARE(catcher.urls.size(), 1);
        const QString path = catcher.urls.first().toLocalFile();
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("README.md"));
        QFile readme(path);
        // Opening and reading the file shows that the address leads to the real guide and not just
        // to a path that ends in the right name.
        QVERIFY(readme.open(QIODevice::ReadOnly));
        QVERIFY(readme.readAll().startsWith("# Tunecatch"));

        // Has to exist before the call that brings up the message box, so that it can catch the
        // text.
        WindowFixture::MessageBoxWatcher boxes;
        // An empty path stands for "no guide found". The count of caught addresses must stay at 1,
        // which shows that nothing was opened, and the box has to name a web address in its place.
        window.openUserGuide(QString());
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains("https://"), qPrintable(boxes.texts.first()));
    }
    // The catcher is a local object, so the handler has to be taken off before it is destroyed;
    // otherwise Qt would keep a handler that no longer exists.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// The Recordings panel comes back as it was left: shown or hidden.
void TestMainWindow::recordingsPanelRemembered()
{
    // The order of the two passes matters. The first starts from the empty store, with the panel
    // hidden, and shows it; the second starts from the stored "shown" and hides it. That is why
    // the panel is expected to be !shown at first.
    for (const bool shown : {true, false}) {
        {
            QPointer<MainWindow> window = new MainWindow;
            window->show();
            QCOMPARE(window->recordingsDock->isVisible(), !shown);
            window->viewMenu->actions().first()->trigger();
            QCOMPARE(window->recordingsDock->isVisible(), shown);
            QVERIFY(window->close());
            // A closed window is deleted from the event loop and not inside close(), so the check
            // has to wait and let events run.
            QTRY_VERIFY(window.isNull());
        }
        // Reads the stored value after the first window is gone, then a second window proves that
        // the value is also used, for the panel and for the check mark of its menu entry.
        QCOMPARE(QSettings().value("Window/RecordingsPanel").toBool(), shown);
        MainWindow again;
        again.show();
        QCOMPARE(again.recordingsDock->isVisible(), shown);
        QCOMPARE(again.viewMenu->actions().first()->isChecked(), shown);
    }
}

// With no size kept, the window with its frame fits a 1366 x 768 screen; the cover strip then
// shows its slides whole, also at the smallest size.
void TestMainWindow::defaultSizeFitsSmallScreens()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Leaves 1366 - 1300 = 66 pixels in width and 768 - 680 = 88 in height for the window's frame
    // and the desktop's panels.
    QVERIFY2(window.width() <= 1300 && window.height() <= 680,
             qPrintable(QStringLiteral("%1x%2").arg(window.width()).arg(window.height())));
    // This is the minimum size that startsReady() checks, and so the least room the cover strip
    // can be given.
    window.resize(800, 600);
    QTRY_COMPARE(window.size(), QSize(800, 600));
    // With a slide 150 high, 2 * 150 / 3 = 100 pixels stand above the middle, so the strip has to
    // be at least 200 high: 200 / 2 - 100 = 0 passes, while 198 / 2 - 100 = -1 does not. The 50
    // pixels below the middle need less room, so checking the upper part is enough.
    const int strip = window.coverFlow->height();
    const int side = window.coverFlow->slideSize().height();
    // Two thirds of the picture stand above the strip's middle, one third below.
    QVERIFY2(strip / 2 - 2 * side / 3 >= 0,
             qPrintable(QStringLiteral("slide %1 in a strip of %2").arg(side).arg(strip)));
}

void TestMainWindow::emptyListSaysWhatToDo()
{
    // The catalogue has to be in the working folder before the window is built. Its single station
    // makes each step below leave either one row or none in the list.
    QVERIFY(WindowFixture::writeCatalogue({{1, "Only Jazz", "Jazz", 5, {"http://127.0.0.1:9/"}}}));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLabel *hint = window.emptyHint;
    // The tree starts at Favourites, empty at the first start.
    QVERIFY(hint->isVisible());
    QVERIFY2(hint->text().startsWith("Choose a genre"), qPrintable(hint->text()));
    QVERIFY(WindowFixture::chooseGenre(window.genreTree, "Jazz"));
    QCOMPARE(WindowFixture::stationCount(window.stationList), 1);
    QVERIFY(!hint->isVisible());
    // The genre has a station, but the search hides it. The hint then has to speak of the search
    // and not of choosing a genre.
    window.searchField->setText(QStringLiteral("no such station anywhere"));
    QCOMPARE(WindowFixture::stationCount(window.stationList), 0);
    QVERIFY(hint->isVisible());
    QVERIFY2(hint->text().startsWith("No station matches"), qPrintable(hint->text()));
    // Lower case finds the station as well, so the search pays no heed to case, and the hint has
    // to go as soon as the list has a row again.
    window.searchField->setText(QStringLiteral("jazz"));
    QVERIFY(!hint->isVisible());
    QVERIFY(WindowFixture::chooseGenre(window.genreTree, "Favourites"));
    QVERIFY(hint->isVisible());
    QVERIFY2(hint->text().contains("Ctrl+D"), qPrintable(hint->text()));
    // The working folder is not emptied by init(), so a catalogue left here would give later tests
    // a station they do not expect.
    QFile::remove(QStringLiteral("stations.db"));
}

// The genre tree shows each name in the user's language and still lists the stations of the
// genre; every genre of the tree is in the list the translators see.
void TestMainWindow::genreNamesTranslated()
{
    // The names from the header are compared with the genres in the resource in both directions:
    // inside the loop each genre of the tree has to be listed, and at the end the two sets must be
    // equal, which also finds a listed name that the tree no longer has.
    QSet<QString> listed;
    for (const char *name : genreNames)
        listed.insert(QString::fromUtf8(name));
    QFile file(QStringLiteral(":/genres.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int genres = 0;
    QSet<QString> inTree;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("genre")) {
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            QVERIFY2(listed.contains(name), qPrintable(name + " is not in app/genrenames.h"));
            inTree.insert(name);
            // Counts elements, not names, so a name that stands under two genres counts twice here
            // but once in the sets.
            ++genres;
        }
    }
    // The loop ends at a syntax error as well as at the end of the document; without this check a
    // damaged file would look like a short one.
    QVERIFY(!xml.hasError());
    // 25 main genres and 276 sub-genres, the same numbers that genreTreeShape() finds in the built
    // tree. Adding a genre means changing both tests.
    QCOMPARE(genres, 25 + 276);
    // A few names ("Talk", "News") stand under two genres.
    QCOMPARE(listed, inTree);

    QVERIFY(WindowFixture::writeCatalogue(
        {{1, "Alt Station", "Alternative", 5, {"http://127.0.0.1:9/"}}}));
    // Knows just one name, so the same window can show a translated genre beside an untranslated
    // one.
    OneText german("Genre", "Alternative", QStringLiteral("Alternativ"));
    QCoreApplication::installTranslator(&german);
    {
        MainWindow window;
        QStandardItem *item = WindowFixture::genreItem(window.genreTree, "Alternative");
        QVERIFY(item);
        auto *delegate = qobject_cast<QStyledItemDelegate *>(window.genreTree->itemDelegate());
        QVERIFY(delegate);
        // The translation is made by the delegate when the row is drawn, while the item keeps the
        // English name. That is what lets the lookup further down find "Alternative" although the
        // listener reads "Alternativ".
        QCOMPARE(delegate->displayText(item->data(Qt::DisplayRole), QLocale()),
                 QStringLiteral("Alternativ"));
        QStandardItem *blues = WindowFixture::genreItem(window.genreTree, "Blues");
        QCOMPARE(delegate->displayText(blues->data(Qt::DisplayRole), QLocale()),
                 QStringLiteral("Blues"));
        // The stations have to be found by the English name in the catalogue. If the translated
        // text were stored in the tree, this genre would come out empty.
        QVERIFY(WindowFixture::chooseGenre(window.genreTree, "Alternative"));
        QCOMPARE(WindowFixture::stationText(window.stationList, 0), QStringLiteral("Alt Station"));
    }
    // The translator is a local object, so it is taken off once the window is gone and before it
    // is destroyed itself.
    QCoreApplication::removeTranslator(&german);
    QFile::remove(QStringLiteral("stations.db"));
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
    // Adds up the sub-genres of all rows. The two rows of the listener's own stations are part of
    // the walk, so the sum also relies on their having no children.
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
    // Misc is the example of a genre without sub-genres; it must still have its row.
    QCOMPARE(misc->rowCount(), 0);
    // Rows 0 and 1 belong to the listener, so the genres fill rows 2 to 26, which makes 25 of
    // them.
    QCOMPARE(tree->item(2)->text(), QStringLiteral("Alternative"));
    QCOMPARE(tree->item(26)->text(), QStringLiteral("Themes"));
    // Names with an ampersand have to arrive as plain text. The first is searched for among the
    // top rows only; the second stands deeper, so the search has to be recursive.
    QCOMPARE(tree->findItems("R&B/Urban", Qt::MatchExactly).size(), 1);
    QCOMPARE(tree->findItems("Rock & Roll", Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
    QVERIFY(!view->currentIndex().isValid());
}

void TestMainWindow::musicFolderAndFirstSongFile()
{
    // Several levels of this path do not exist, so the window has to create the whole chain and
    // not just the last folder.
    const QString folder = musicDir() + "deep/er/folder/";
    writeIni("[Options]\nDirectory=" + folder + "\n");
    {
        MainWindow window;
        QVERIFY(QFileInfo(folder).isDir());
        // Written under its hidden partial name until it is kept.
        QCOMPARE(EngineFixture::songPath(window),
                 folder + "/" + SongFile::partialName(QStringLiteral("untitled.mp3")));
        QVERIFY(QFile::exists(EngineFixture::songPath(window)));
        // The visible name is decided while the song is still written under its partial name, so
        // both can be asked for at the same time.
        QCOMPARE(EngineFixture::keptPath(window), QDir(folder).filePath("untitled.mp3"));
    }
    // Auto Record off, nothing marked: the file is gone after the window.
    QVERIFY(!QFile::exists(folder + "untitled.mp3"));
    // Both names are checked, because a song that is not kept must leave neither a visible file
    // nor its hidden partial one.
    QVERIFY(!QFile::exists(folder + SongFile::partialName(QStringLiteral("untitled.mp3"))));

    // With no setting, the folder is "Tunecatch" in the user's music folder, with a
    // trailing separator.
    QSettings().clear();
    MainWindow window;
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + "/Tunecatch/";
    QCOMPARE(window.settings.musicFolder, expected);
    QVERIFY(QFileInfo(expected).isDir());
    // Makes sure that the default folder, which the window has just created and init() will
    // remove, lies inside the home folder.
    QVERIFY(expected.startsWith(QDir::homePath()));
}

void TestMainWindow::existingUntitledIsKept()
{
    QDir().mkpath(musicDir());
    QFile earlier(musicDir() + "untitled.mp3");
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier run's song");
    earlier.close();
    // Auto Record makes the window keep its song when it is destroyed; without it the song would
    // be deleted and no second file would appear.
    writeIni("[Options]\nDirectory=" + musicDir() + "\nAutoRecord=true\n");

    {
        MainWindow window;
        EngineFixture::writeAudio(window, "abc", 3);
    }
    // The song of this run is kept beside the earlier one, under the next free name.
    QFile kept(musicDir() + "/untitled (2).mp3");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("abc"));
    // Reads the earlier file once more: a free name for the new song is not enough, the old song
    // must also be unchanged.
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
    // The leading dot hides the file and ".part" marks it as unfinished. Both files have the same
    // form, so their age is the only thing that tells them apart.
    const QString left = station + ".Band - Cut 2026-01-01 10-00-00.mp3.part";
    const QString live = station + ".Band - Live 2026-01-01 10-00-00.mp3.part";
    for (const QString &path : {left, live}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'x'));
        // Brings the buffered bytes to disk before the time is set; written later, they would give
        // the file a new modification time.
        QVERIFY(file.flush());
        // Only the abandoned song is dated back, by 3600 seconds. The other keeps the present
        // time, like a file a recorder is still writing.
        if (path == left)
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    }
    writeIni("[Options]\nDirectory=" + musicDir() + "\n");
    MainWindow window;
    const QString notice = window.statusBar()->currentMessage();
    // The count has to be 1 and not 2, as the fresh file is not an unfinished song from an earlier
    // run.
    QVERIFY2(notice.contains("Unfinished songs from an earlier run: 1"), qPrintable(notice));
    QVERIFY2(notice.contains("Night Owl"), qPrintable(notice));
    QVERIFY(!QFile::exists(left));
    // The dot and ".part" are gone and ".incomplete" stands before ".mp3", so players recognise
    // the file. The size of 2048 bytes shows that the content was carried over whole.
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
    // The default folder depends on the machine, so the rows carry a marker and the test checks
    // only how the path ends.
    const QString fallback = "<default>";
    QTest::newRow("empty store") << "" << false << fallback << 30;
    QTest::newRow("all three") << "[Options]\nAutoRecord=true\nDirectory=/tmp/x/\nSkipLength=45\n"
                               << true << "/tmp/x/" << 45;
    // A key that is there but is not a number reads as 0, while a missing key gives the default of
    // 30. The two cases must not be mixed up.
    QTest::newRow("junk skip length") << "[Options]\nSkipLength=abc\n" << false << fallback << 0;
    QTest::newRow("zero skip length") << "[Options]\nSkipLength=0\n" << false << fallback << 0;
    // Values outside the range are loaded as they are; optionsOkTakesValuesOver() shows that the
    // dialog is where a 0 turns into 5.
    QTest::newRow("out of range kept") << "[Options]\nSkipLength=500\n" << false << fallback << 500;
    // Qt turns a text into false only when it is empty, "0" or "false", so any other word switches
    // Auto Record on.
    QTest::newRow("junk bool is true") << "[Options]\nAutoRecord=maybe\n" << true << fallback << 30;
    QTest::newRow("other group ignored") << "[Other]\nSkipLength=7\n" << false << fallback << 30;
    // No folder can be created under /proc, not even by root. The window must still start and keep
    // the path as the user wrote it.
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
    // No row stores a value for this, so album art has to be on in each of them.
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
    // Without the quotes QSettings would read the comma as a separator and return a list instead
    // of one text. The sources have to keep the order in which they are written.
    QTest::newRow("cover order and reconnect delay")
        << "[Services]\nCoverSources=\"deezer,itunes\"\n[Options]\nReconnectDelayMs=20\n"
        << "http://yp.shoutcast.com"
        << "https://de1.api.radio-browser.info" << QStringList{"deezer", "itunes"} << 20;
}

void TestMainWindow::readServices()
{
    QFETCH(QString, ini);
    writeIni(ini);
    // Static, so these values can be read without building a window.
    const Settings::Services services = Settings::loadServices();
    QTEST(services.directoryUrl, "directoryUrl");
    QTEST(services.radioBrowserUrl, "radioBrowserUrl");
    QTEST(services.covers.sources, "coverSources");
    QTEST(services.reconnectDelayMs, "reconnectDelayMs");
}

void TestMainWindow::nothingWrittenUntilAutoRecordToggles()
{
    const QString path = QSettings().fileName();
    // init() may have left an empty file behind. With it gone, the file's existence is proof that
    // the window wrote something.
    QFile::remove(path);
    {
        MainWindow window;
        QVERIFY(!QFile::exists(path));
        // Toggling stores more than the switch itself: the folder and the skip length follow with
        // the values in use, here the defaults.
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
    // A 0 lies below what the dialog's spin box accepts, so it shows its smallest value, 5.
    // Pressing OK then stores 5 although nobody touched the field.
    writeIni("[Options]\nSkipLength=0\n");
    MainWindow window;
    // The dialog is modal, yet trigger() returns while it is open; otherwise the test could not go
    // on to work with its fields.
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
    // The choice is taken over by the running window, but no key for it may appear in the settings
    // file, as the last check of this test shows.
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
    // Cancel must not write even the unchanged values; the key stays absent and the default goes
    // on applying.
    QVERIFY(!QSettings().contains("Options/SkipLength"));
    // The next opening shows the old folder again.
    window.optionsAct->trigger();
    // The dialog is the same object as before and still held "/somewhere/else" and 99 when it was
    // cancelled, so it has to be filled from the settings at each opening.
    QCOMPARE(dialog->folderLabel->text(), folder);
    QCOMPARE(dialog->skipSpin->value(), 30);
    dialog->close();
}

// The dialog's fields stand in four groups, each field in the group of what it is about.
void TestMainWindow::optionsGrouped()
{
    MainWindow window;
    // The dialog exists as soon as the window does, so its fields can be inspected without opening
    // it.
    OptionsDlg *dialog = window.optionsDlg;
    QStringList titles;
    QHash<QString, QGroupBox *> groups;
    for (QGroupBox *box : dialog->findChildren<QGroupBox *>()) {
        titles << box->title();
        groups.insert(box->title(), box);
    }
    // Comparing the whole list checks the order of the groups too. It also has to come first: the
    // lookup below would return a null pointer for a title that is missing.
    QCOMPARE(titles, QStringList({"Playback", "Recording", "Covers", "Network"}));
    const QList<QPair<QWidget *, QString>> fields = {
        {dialog->aacCheck, "Playback"},     {dialog->notifyCheck, "Playback"},
        {dialog->trayCheck, "Playback"},    {dialog->folderLabel, "Recording"},
        {dialog->skipSpin, "Recording"},    {dialog->aacContainerCombo, "Recording"},
        {dialog->tagsCheck, "Recording"},   {dialog->framesCheck, "Recording"},
        {dialog->silenceSpin, "Recording"}, {dialog->duplicatesCheck, "Recording"},
        {dialog->albumArtCheck, "Covers"},  {dialog->coverSourceCombo, "Covers"},
        {dialog->httpCheck, "Network"},     {dialog->reconnectCheck, "Network"},
    };
    for (const auto &field : fields)
        QVERIFY2(groups.value(field.second)->isAncestorOf(field.first),
                 qPrintable(field.second + ": " + field.first->objectName()));
}

// The file kind of kept AAC songs: shown from the settings, chosen only while AAC stations
// play, and carried to the settings file and the recorder.
void TestMainWindow::optionsAacContainer_data()
{
    // The rows give the stored settings, what the dialog shows for them on opening, the two
    // choices the user then makes, and the text expected in the file after OK.
    QTest::addColumn<QString>("ini");
    QTest::addColumn<bool>("shownMp4");
    QTest::addColumn<bool>("playAac");
    QTest::addColumn<bool>("chooseMp4");
    QTest::addColumn<QString>("stored");
    QTest::newRow("nothing stored; AAC on, .m4a chosen") << "" << false << true << true << "m4a";
    QTest::newRow(".m4a stored; .aac chosen") << "PlayAac=true\nAacContainer=m4a\n"
                                              << true << true << false << "aac";
    // The stored text is trimmed and compared without regard to case, then written back in its
    // plain form. With AAC off the list is disabled, but OK must not lose the kind chosen earlier.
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
    // The rows hold bare keys, so the group header is put in front of them here.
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
    // Setting the index from code works on a disabled list as well, which the row with AAC turned
    // off relies on.
    combo->setCurrentIndex(combo->findText(chooseMp4 ? QStringLiteral(".m4a files (MP4)")
                                                     : QStringLiteral(".aac files (ADTS)")));
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(window.settings.playAac, playAac);
    QCOMPARE(window.settings.aacInMp4, chooseMp4);
    QCOMPARE(QSettings().value("Options/AacContainer").toString(), stored);
    QCOMPARE(QSettings().value("Options/PlayAac").toBool(), playAac);
    // Asks the recorder itself, because the window's copy of the settings could be right while the
    // recorder still used the old value.
    QCOMPARE(EngineFixture::onRecorder(window,
                                       [](SongRecorder &r) { return r.recordOptions().aacInMp4; }),
             chooseMp4);
    // Opened again, the dialog shows what was taken.
    window.optionsAct->trigger();
    // Each entry carries a bool as its data, true for .m4a, so the choice does not hang on the
    // wording shown to the user.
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
    // The player, the background recordings and the dialog each hold their own copy of the choice;
    // a default changed in one place only would fail at one of them.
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
    // Opening the dialog again has to show the same object. The count of children then makes sure
    // that no second one was created beside it.
    QCOMPARE(window.aboutDlg, first);
    QCOMPARE(window.findChildren<AboutDlg *>().size(), 1);
    first->close();
}

void TestMainWindow::closeAsks_data()
{
    QTest::addColumn<QString>("recording"); // "", "auto record", "saved", "background"
    QTest::addColumn<QString>("answer");    // "" when no question is expected
    QTest::addColumn<bool>("closed");
    QTest::newRow("nothing records: closes at once") << ""
                                                     << "" << true;
    // "auto record idle" turns the setting on, as the test looks at how the word begins, but it is
    // not equal to "auto record", so no station is started.
    QTest::newRow("auto record on, nothing plays: closes at once") << "auto record idle"
                                                                   << "" << true;
    QTest::newRow("auto record while playing, Yes") << "auto record"
                                                    << "Yes" << true;
    QTest::newRow("auto record while playing, No") << "auto record"
                                                   << "No" << false;
    QTest::newRow("song saved while playing, Esc gives no answer") << "saved"
                                                                   << "Esc" << false;
    QTest::newRow("background recording, Yes") << "background"
                                               << "Yes" << true;
}

// The question comes only when closing would cut a recording short: the player's song that
// is to be kept, or a background recording. It has Yes and No; Esc gives no answer.
void TestMainWindow::closeAsks()
{
    QFETCH(QString, recording);
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    // A loopback station that accepts and never answers: the player stays at connecting.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort());
    // Both "auto record" and "auto record idle" begin with these words and switch the setting on;
    // only the exact word below also starts playing.
    writeIni("[Options]\nDirectory=" + musicDir() +
             "\nAutoRecord=" + (recording.startsWith("auto record") ? "true" : "false") + "\n");
    QPointer<MainWindow> window = new MainWindow;
    window->show();
    if (recording == QLatin1String("auto record") || recording == QLatin1String("saved"))
        window->playAddress(address, QStringLiteral("Silent"), false);
    if (recording == QLatin1String("saved")) {
        // The station sends no song, so the action is enabled by hand; triggering it marks the
        // song to be kept, which makes closing ask.
        window->saveCurrentAct->setEnabled(true);
        window->saveCurrentAct->trigger();
    }
    if (recording == QLatin1String("background"))
        QVERIFY(window->recordInBackground(address, QStringLiteral("Silent"), QString()) > 0);

    QString text, title;
    QStringList buttons;
    bool asked = false;
    // Has to be queued before close(), which does not return while the question is open. The timer
    // fires inside the message box's own event loop and answers it; when no box came up, it finds
    // none and leaves "asked" false.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked = true;
        text = box->text();
        title = box->windowTitle();
        QCOMPARE(box->icon(), QMessageBox::Question);
        for (QAbstractButton *b : box->buttons())
            buttons << b->text();
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("Yes"));
        if (answer == QLatin1String("Esc")) {
            // No answer: the box stays until No is clicked.
            QTest::keyClick(box, Qt::Key_Escape);
            // Esc has to leave the question open. The test then clicks No itself, as close() would
            // otherwise not return.
            QVERIFY(box->isVisible());
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QLatin1String("No"))
                    b->click();
            return;
        }
        for (QAbstractButton *b : box->buttons())
            if (b->text() == answer)
                b->click();
    });
    window->close();
    // Checks both ways: the question has to come when an answer is planned and must stay away when
    // none is.
    QCOMPARE(asked, !answer.isEmpty());
    if (asked) {
        QCOMPARE(title, QStringLiteral("Tunecatch"));
        QCOMPARE(text, QStringLiteral("If you close Tunecatch, it will stop recording.\nAll "
                                      "unfinished recordings will be interrupted.\nAre you sure "
                                      "you want to exit?"));
        // The box lays its buttons out by their roles: compare them as a set.
        buttons.sort();
        QCOMPARE(buttons, QStringList({"No", "Yes"}));
    }
    if (closed) {
        // The window deletes itself after an accepted close, and stopping a recording may take a
        // while, hence the longer wait.
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 5000);
    } else {
        QCoreApplication::processEvents();
        QVERIFY(!window.isNull());
        QVERIFY(window->isVisible());
        // A refused close leaves the window alive, and as it was made with new, the test has to
        // delete it.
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
        // The path is asked for while the window lives, but the file is checked only after the
        // inner block, because keeping or deleting the song happens when the window is destroyed.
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
    // de_DE and de_AT have to lead to the same German texts: QTranslator::load() cuts the name at
    // its underscores until a file fits, so "tunecatch_de_AT" falls back to "tunecatch_de". French
    // and "C" end without a file, and load() returns false.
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
    // Must come before the window is built, as the window takes its texts while it is constructed.
    QCoreApplication::installTranslator(&translator);
    {
        MainWindow window;
        const QString play = window.playPauseAct->iconText();
        QCOMPARE(play != QLatin1String("Play/Stop"), translated);
        QCOMPARE(play, QCoreApplication::translate("MainWindow", "Play/Stop"));
        QCOMPARE(window.optionsDlg->windowTitle(),
                 QCoreApplication::translate("OptionsDlg", "Options"));
        // The gaps: Japanese has no "Ready", German no "Can't connect".
        const QString ready = window.stateText();
        // A text missing from a translation falls back to English. "Ready" is therefore expected
        // without a translation and also in Japanese, while German and Russian must show their own
        // word.
        QCOMPARE(ready == QLatin1String("Ready"), !translated || locale.startsWith("ja"));
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestMainWindow::qtTranslationsFollow_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("close");
    QTest::newRow("de_DE") << "de_DE" << QString::fromUtf8("Schlie\u00dfen");
    QTest::newRow("ru_RU") << "ru_RU"
                           << QString::fromUtf8("\u0417\u0430\u043a\u0440\u044b\u0442\u044c");
    QTest::newRow("ja_JP") << "ja_JP" << QString::fromUtf8("\u9589\u3058\u308b");
    QTest::newRow("fr_FR: no translation of the program, none of Qt") << "fr_FR"
                                                                      << "Close";
}

// With the program's translation, Qt's own texts (the standard buttons) speak the same
// language; without one, they stay English like the rest.
void TestMainWindow::qtTranslationsFollow()
{
    QFETCH(QString, locale);
    QFETCH(QString, close);
    const QList<QTranslator *> installed = installTranslations(QLocale(locale));
    // Two translators are installed for a supported language, the program's and Qt's. For French
    // there must be none at all, so that the buttons do not speak another language than the rest.
    QCOMPARE(installed.size(), locale.startsWith("fr") ? 0 : 2);
    {
        QDialogButtonBox box(QDialogButtonBox::Close);
        QCOMPARE(box.button(QDialogButtonBox::Close)->text(), close);
    }
    // The caller owns the translators in the returned list: each has to be taken off the
    // application before it is deleted, or later tests would run in the wrong language.
    for (QTranslator *translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Hovering a menu entry or tool button shows its status tip as a temporary message and
// clears it on leaving; a notice takes the temporary area too. The state stays in view.
void TestMainWindow::stateSurvivesStatusTipsAndNotices()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStatusBar *bar = window.statusBar();

    // Sends the window the same event as hovering over the entry, with no need to move a mouse
    // pointer.
    QVERIFY(window.playPauseAct->showStatusText(&window));
    QCOMPARE(bar->currentMessage(), QStringLiteral("Play/Stop"));
    QCOMPARE(window.stateText(), QStringLiteral("Ready"));
    // A temporary message hides the ordinary widgets of a QStatusBar but not the permanent ones,
    // so visibility is checked as well as the text.
    QVERIFY(window.stateLabel->isVisible());

    // An empty tip is what Qt sends when the pointer leaves an entry, and it clears the message.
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
    // A folder of that name exists but cannot be opened as a database, so the path being there
    // must not be taken for a usable catalogue.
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
    // The program runs as a process of its own, which the test mode of QStandardPaths set here
    // does not reach. It gets a separate home, passed on through its environment.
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
    // Names a music folder that exists and is empty, so a song file started too early would show
    // up in it.
    settingsFile.write("[Options]\nDirectory=" + music.path().toUtf8() + "/\n");
    settingsFile.close();
    // Hidden entries are listed too, since a song under its partial name begins with a dot.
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
    // Logging rules from the tester's own environment could turn the debug lines on or off, so
    // they are removed and only the row's rule counts.
    env.remove("QT_LOGGING_RULES");
    env.remove("QT_LOGGING_CONF");
    if (!loggingRules.isEmpty())
        env.insert("QT_LOGGING_RULES", loggingRules);
    process.setProcessEnvironment(env);
    process.start(TUNECATCH_BINARY, {});
    // A program that wrongly opened its window would keep running and be caught by this limit of
    // 20 seconds.
    QVERIFY(process.waitForFinished(20000));
    // Checked before the exit code, which has no meaning after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.contains("Failed to connect."), "no fatal message");
    // The logging category is part of each diagnostic line, so its name has to be present exactly
    // when the row asked for debug output.
    QVERIFY2(err.contains("tunecatch.app") == debugShown, err.constData());
    // The working folder has to be unchanged: still empty, or still holding just the folder put
    // there. Opening a database can create an empty file, which this would reveal; the last check
    // looks for one in the data folder as well.
    QCOMPARE(contents(work), workBefore);
    QCOMPARE(contents(music), QStringList());
    QVERIFY(!QFileInfo::exists(startHome.filePath("data/Brightfen/Tunecatch/stations.db")));
}

// Builds the application object and runs the slots. The include after it is needed because the
// classes with Q_OBJECT are declared in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
