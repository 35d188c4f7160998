/*
 * Builds real MainWindow objects and works them by key presses, menu actions and direct calls,
 * then checks the lists, the audio engine, the saved files and the requests that local servers
 * receive. init() resets the files on disk before each test, and each test writes its catalogue
 * before it builds a window. A restart is acted out by letting one window go out of scope and
 * building another, so what the second knows has to come from disk. Connections, playback and
 * timers need the event loop, so their results are awaited with the QTRY macros, while plain
 * comparisons check what must hold at once.
 */
#include "app/mainwindow.h"
#include "coverflow/coverflow.h"
#include "desktop/mprisservice.h"
#include "dialogs/openaddressdlg.h"
#include "directory/playlist.h"
#include "directory/stationcatalog.h"
#include "directory/stationdirectory.h"
#include "directory/stationprefs.h"
#include "playback/player.h"
#include "tests/app/enginefixture.h"
#include "tests/app/windowfixture.h"
#include "tests/desktop/privatebus.h"
#include "tests/support/icyserver.h"
#include "tests/support/nginxserver.h"

#include <QAction>
#include <QAudioSink>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace WindowFixture;

// Finding, keeping and opening stations, the volume and the sleep timer, through the window.
class TestFind : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these three by name: initTestCase() runs once before the first test, init()
    // before each test and each data row, cleanupTestCase() once after the last.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void searchTypedAndPlayed();
    void searchEscapeReturnsToTheGenre();
    void favouritesKeptAcrossRestartAndUpdate();
    void recentlyPlayedNewestFirst();
    void favouritesExportedAndImported();
    // A slot ending in _data fills a table, and Qt Test then runs the slot of the same name once
    // per row.
    void openAddress_data();
    void openAddress();
    void openAddressRefusesBadInput_data();
    void openAddressRefusesBadInput();
    void oversizePlaylistRefused_data();
    void oversizePlaylistRefused();
    void stationDetailsAndMenu();
    void volumeKeptAndNeverRestartsTheStream();
    void volumeThroughPlayerctl();
    void sleepTimerFadesAndStops();

private:
    static QStringList listed(const MainWindow &window);
    // Gives null when no action matches. The text is compared exactly, so a mnemonic belongs to
    // it: "&Off" is found, "Off" is not.
    static QAction *menuAction(QMenu *menu, const QString &text);
    // A station that stays connected: an ICY header and a few bytes, then nothing more.
    static void keepSending(IcyServer &server);

    // Named as Directory in the settings that the tests write. It lives as long as the test object
    // and is deleted with it.
    QTemporaryDir music;
    std::unique_ptr<PrivateBus> bus;
};

void TestFind::initTestCase()
{
    // Comes before the application is set up, so that paths asked of QStandardPaths lead to its
    // test locations and not to the data of whoever runs the tests.
    QStandardPaths::setTestModeEnabled(true);
    initApplication();
    QVERIFY(music.isValid());
    // The window's media controls go on a bus of the test's own, which playerctl talks to.
    bus = std::make_unique<PrivateBus>();
    QVERIFY2(bus->start(), qPrintable(bus->error()));
}

void TestFind::cleanupTestCase()
{
    // Ends the bus once the last test is over instead of leaving it to the destruction of the test
    // object.
    bus.reset();
}

void TestFind::init()
{
    // Without these removals a catalogue, favourite or recent station from one test would show up
    // in the next. The results are ignored because the files need not exist.
    QFile::remove(userCatalogPath());
    QFile::remove(StationPreferences::defaultPath());
    QVERIFY(writeSettings(QStringLiteral("[Options]\nDirectory=%1/\n").arg(music.path())));
}

QStringList TestFind::listed(const MainWindow &window)
{
    // Reads the rows in the order shown, so a comparison with this list checks the order as well
    // as the names.
    QStringList out;
    const QAbstractItemModel *model = window.stationList->model();
    for (int i = 0; i < model->rowCount(); ++i)
        out << model->index(i, 0).data().toString();
    return out;
}

QAction *TestFind::menuAction(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void TestFind::keepSending(IcyServer &server)
{
    // Tests count connections to such a station. As the stream does not end by itself, a higher
    // count stands for a new play and not for a retry.
    server.setResponse(IcyServer::icyHeader(8192), QByteArray(4096, '\0'));
}

void TestFind::searchTypedAndPlayed()
{
    IcyServer station;
    keepSending(station);
    // Only station 2 has a server behind it. The others point at port 1 of the loopback address
    // and serve as entries to list, filter and select.
    QVERIFY(writeCatalogue({{1, "Smooth Jazz Lounge", "Jazz", 5, {"http://127.0.0.1:1/a"}},
                            {2, "Jazz Classics", "Jazz", 50, {station.url()}},
                            {3, "Rock Antenne", "Rock", 90, {"http://127.0.0.1:1/c"}}}));
    MainWindow window;
    window.show();
    // Shortcuts and QApplication::focusWidget() depend on the window being active, so the key
    // presses have to wait for it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.findAct->text(), QStringLiteral("&Find station..."));
    QVERIFY(window.editMenu->actions().contains(window.findAct));
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), window.searchField);
    // Both jazz stations have a word beginning with "ja"; Rock Antenne has none and drops out.
    QTest::keyClicks(window.searchField, "ja");
    QCOMPARE(listed(window), QStringList({"Jazz Classics", "Smooth Jazz Lounge"}));
    // The field now reads "jazz lou". Both words have to match, which leaves out Jazz Classics.
    QTest::keyClicks(window.searchField, "zz lou");
    QCOMPARE(listed(window), QStringList({"Smooth Jazz Lounge"}));
    // Four deletions take "jazz lou" back to "jazz", and the wider result has to come back with
    // it.
    QTest::keyClick(window.searchField, Qt::Key_Backspace);
    QTest::keyClick(window.searchField, Qt::Key_Backspace);
    QTest::keyClick(window.searchField, Qt::Key_Backspace);
    QTest::keyClick(window.searchField, Qt::Key_Backspace);
    QCOMPARE(listed(window), QStringList({"Jazz Classics", "Smooth Jazz Lounge"}));
    // Typing filters the list but starts nothing; the stream begins with the Down key below.
    QVERIFY(EngineFixture::stream(window) == nullptr);
    // Down goes into the results and plays the first.
    QTest::keyClick(window.searchField, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), window.stationList);
    QCOMPARE(window.stationId, QStringLiteral("2"));
    // The station id is set at once, but the connection is made through the event loop and has to
    // be awaited.
    QTRY_COMPARE_WITH_TIMEOUT(station.connections, 1, 10000);
    QVERIFY(window.playPauseAct->isEnabled());
    // Moving on plays the next, as in the genre list.
    QTest::keyClick(window.stationList, Qt::Key_Down);
    QCOMPARE(window.stationId, QStringLiteral("1"));
    // Return in the field plays the first result again.
    window.searchField->setFocus();
    QTest::keyClick(window.searchField, Qt::Key_Return);
    QCOMPARE(window.stationId, QStringLiteral("2"));
    // Station 2 was left for station 1 in between, so playing it again needs a second connection.
    QTRY_COMPARE_WITH_TIMEOUT(station.connections, 2, 10000);
    // What the query syntax would read as operators is text.
    window.searchField->setText(QStringLiteral("\"jazz* OR rock"));
    // Read as an operator, OR would find stations. Taken as text, "or" is one more word that has
    // to match, and no name has it.
    QCOMPARE(listed(window), QStringList());
    window.searchField->setText(QStringLiteral("rock NEAR("));
    // "rock" alone would find Rock Antenne. The empty list shows that NEAR counted as a further
    // word, and that the open parenthesis did no harm.
    QCOMPARE(listed(window), QStringList());
}

void TestFind::searchEscapeReturnsToTheGenre()
{
    QVERIFY(writeCatalogue({{1, "Jazz One", "Jazz", 5, {"http://127.0.0.1:1/a"}},
                            {2, "Rock One", "Rock", 50, {"http://127.0.0.1:1/b"}}}));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The genre has to be chosen before the search, since it is what Escape and an emptied field
    // go back to.
    QVERIFY(chooseGenre(window.genreTree, "Jazz"));
    QCOMPARE(listed(window), QStringList({"Jazz One"}));
    window.findAct->trigger();
    QTest::keyClicks(window.searchField, "rock");
    QCOMPARE(listed(window), QStringList({"Rock One"}));
    // Escape does three things, checked in turn: it brings the genre's list back, empties the
    // field and moves the focus to the tree.
    QTest::keyClick(window.searchField, Qt::Key_Escape);
    QCOMPARE(listed(window), QStringList({"Jazz One"}));
    QVERIFY(window.searchField->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), window.genreTree);
    // Emptying the field returns too.
    window.findAct->trigger();
    QTest::keyClicks(window.searchField, "r");
    QCOMPARE(listed(window), QStringList({"Rock One"}));
    // The search is left here without Escape, by the change of text alone, and the genre chosen at
    // the start is still the one shown.
    window.searchField->clear();
    QCOMPARE(listed(window), QStringList({"Jazz One"}));
}

// Ctrl+D keeps the station; the Favourites node lists it after a restart and after a station
// list update that gave it a new id; the context menu takes it away again.
void TestFind::favouritesKeptAcrossRestartAndUpdate()
{
    IcyServer station;
    keepSending(station);
    // Keeper FM has the same address in all three catalogues of this test, while its id, name and
    // genre change. The address is what ties the favourite to its station.
    QVERIFY(writeCatalogue({{1, "Other", "Jazz", 50, {"http://127.0.0.1:1/x"}},
                            {2, "Keeper FM", "Jazz", 5, {station.url()}}}));
    {
        // The braces end the first window before the catalogue is replaced, so the second has to
        // find the favourite on disk.
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(chooseGenre(window.genreTree, "Jazz"));
        // Row 1 is Keeper FM: the entry with 50 is listed ahead of the one with 5.
        chooseStation(window.stationList, 1);
        window.stationList->setFocus();
        QCOMPARE(window.favouriteAct->text(), QStringLiteral("Add to fa&vourites"));
        QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
        // One action both adds and removes, and its text tells which it will do for the current
        // station.
        QCOMPARE(window.favouriteAct->text(), QStringLiteral("Remove from fa&vourites"));
        QVERIFY(chooseGenre(window.genreTree, "Favourites"));
        QCOMPARE(listed(window), QStringList({"Keeper FM"}));
        // The two nodes for kept and played stations stand at the top of the tree, before the
        // genres.
        QCOMPARE(window.genreTree->model()->index(0, 0).data().toString(),
                 QStringLiteral("Favourites"));
        QCOMPARE(window.genreTree->model()->index(1, 0).data().toString(),
                 QStringLiteral("Recently played"));
    }
    // The update: new ids, the station under another genre.
    QVERIFY(writeCatalogue({{7, "Keeper FM (new name)", "Rock", 5, {station.url()}},
                            {8, "Other", "Jazz", 50, {"http://127.0.0.1:1/x"}}}));
    MainWindow window;
    QVERIFY(chooseGenre(window.genreTree, "Favourites"));
    // The name comes from the new catalogue and not from what was stored when the station was
    // kept.
    QCOMPARE(listed(window), QStringList({"Keeper FM (new name)"}));
    chooseStation(window.stationList, 0);
    QCOMPARE(window.stationId, QStringLiteral("7"));
    // The first connection came from choosing the station in the earlier window, the second from
    // this one.
    QTRY_COMPARE_WITH_TIMEOUT(station.connections, 2, 10000);
    // An update while the program runs writes the user's catalogue and reopens it: the list
    // shown follows the new ids.
    QVERIFY(QDir().mkpath(QFileInfo(userCatalogPath()).path()));
    QVERIFY(writeCatalogue({{12, "Keeper FM (updated)", "Jazz", 5, {station.url()}},
                            {13, "Other", "Jazz", 50, {"http://127.0.0.1:1/x"}}},
                           userCatalogPath()));
    // Called directly, in place of a real download. The Favourites list is on show at this point
    // and has to be refreshed without being chosen again.
    window.catalogUpdated();
    QCOMPARE(listed(window), QStringList({"Keeper FM (updated)"}));
    // Checks the id as well as the name, since a row that kept the old id 7 would point at no
    // station in the new catalogue.
    QCOMPARE(window.stationList->model()->index(0, 0).data(StationListModel::IdRole).toString(),
             QStringLiteral("12"));
    // The caller owns the menu that stationMenu() returns, so a smart pointer takes it and reset()
    // later swaps it for another.
    std::unique_ptr<QMenu> menu(window.stationMenu(QStringLiteral("12"), 0));
    QAction *remove = menuAction(menu.get(), "Remove from favourites");
    QVERIFY(remove);
    QVERIFY(!menuAction(menu.get(), "Add to favourites"));
    // The Favourites list is the one shown, so the row has to vanish from it at once.
    remove->trigger();
    QCOMPARE(listed(window), QStringList());
    QVERIFY(chooseGenre(window.genreTree, "Jazz"));
    menu.reset(window.stationMenu(QStringLiteral("13"), 0));
    QVERIFY(menuAction(menu.get(), "Add to favourites"));
}

void TestFind::recentlyPlayedNewestFirst()
{
    // Only stations that played are listed: each one answers.
    IcyServer stations[3];
    // The loop below waits for each station to reach "Playing", so all three need a stream behind
    // them.
    for (IcyServer &station : stations)
        station.setResponse(IcyServer::icyHeader(8192), QByteArray(8192, '\0'));
    QVERIFY(writeCatalogue({{1, "First", "Jazz", 50, {stations[0].url()}},
                            {2, "Second", "Jazz", 40, {stations[1].url()}},
                            {3, "Third", "Jazz", 30, {stations[2].url()}}}));
    {
        MainWindow window;
        QVERIFY(chooseGenre(window.genreTree, "Jazz"));
        // Plays First, Third, Second and First again. Newest first, with a repeated station listed
        // once, that gives First, Second, Third, as compared below.
        for (const int row : {0, 2, 1, 0}) {
            // Row 0 is played twice, so the wait is for one connection more than before and not
            // for a fixed count: 1 the first time, 2 the second.
            const int before = stations[row].connections;
            chooseStation(window.stationList, row);
            // The connection is awaited before the state, because the text could still read
            // "Playing" from the previous station.
            QTRY_COMPARE_WITH_TIMEOUT(stations[row].connections, before + 1, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(window.stateText(), QStringLiteral("Playing"), 10000);
        }
    }
    MainWindow window;
    QVERIFY(chooseGenre(window.genreTree, "Recently played"));
    QCOMPARE(listed(window), QStringList({"First", "Second", "Third"}));
    // Moving through them plays each, as in a genre; the order holds while listed.
    chooseStation(window.stationList, 2);
    QCOMPARE(window.stationId, QStringLiteral("3"));
    QCOMPARE(listed(window), QStringList({"First", "Second", "Third"}));
}

// The favourites go out as an .m3u playlist and come back from it, kept by their address,
// also into a program that has none; what is kept already is not added twice.
void TestFind::favouritesExportedAndImported()
{
    QVERIFY(writeCatalogue({{1, "Jazz One", "Jazz", 50, {"http://127.0.0.1:1/jazz"}},
                            {2, "Rock, Two", "Jazz", 40, {"http://127.0.0.1:1/rock"}}}));
    // An absolute path, so that export, the check of the file and the import all mean the same
    // file.
    const QString playlist = QDir::current().absoluteFilePath("favourites.m3u");
    {
        MainWindow window;
        QVERIFY(chooseGenre(window.genreTree, "Jazz"));
        chooseStation(window.stationList, 0);
        window.favouriteAct->trigger();
        chooseStation(window.stationList, 1);
        window.favouriteAct->trigger();
        QVERIFY(window.exportFavouritesTo(playlist));
    }
    QFile written(playlist);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The comma in "Rock, Two" is written as it is: the title runs from the first comma to the end
    // of the line. The import below has to bring the name back whole.
    QCOMPARE(written.readAll(), QByteArray("#EXTM3U\n#EXTINF:-1,Jazz One\nhttp://127.0.0.1:1/jazz\n"
                                           "#EXTINF:-1,Rock, Two\nhttp://127.0.0.1:1/rock\n"));
    written.close();

    // With the stored favourites gone and neither station in the new catalogue, names and
    // addresses can come from the playlist alone.
    QVERIFY(QFile::remove(StationPreferences::defaultPath()));
    QVERIFY(writeCatalogue({{5, "Elsewhere", "Rock", 5, {"http://127.0.0.1:1/else"}}}));
    MessageBoxWatcher boxes;
    MainWindow window;
    QVERIFY(chooseGenre(window.genreTree, "Favourites"));
    QCOMPARE(listed(window), QStringList());
    // The result is the number of stations added: 2 at first, 0 when both are kept already, and -1
    // when the file cannot be read.
    QCOMPARE(window.importFavouritesFrom(playlist), 2);
    QCOMPARE(listed(window), QStringList({"Jazz One", "Rock, Two"}));
    QCOMPARE(window.importFavouritesFrom(playlist), 0);
    QCOMPARE(listed(window), QStringList({"Jazz One", "Rock, Two"}));
    QCOMPARE(window.importFavouritesFrom(QDir::current().absoluteFilePath("none.m3u")), -1);
    // One box in all: the two imports that worked showed none, also not the one that added
    // nothing.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 5000);
    QVERIFY2(boxes.texts.first().contains("cannot be read"), qPrintable(boxes.texts.first()));
}

void TestFind::openAddress_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("stream address") << "stream";
    QTest::newRow("local pls") << "file";
    QTest::newRow("remote m3u") << "remote";
}

// File > Open address... plays at once, keeps the station when asked, and the favourite
// plays from its address after a restart though no catalogue has it.
void TestFind::openAddress()
{
    QFETCH(QString, how);
    IcyServer station;
    keepSending(station);
    QVERIFY(writeCatalogue({{1, "Other", "Jazz", 50, {"http://127.0.0.1:1/x"}}}));
    // The path "live" sets the request apart, so the check of the request line below proves that
    // the address was used in full.
    const QString streamUrl = station.url() + "live";
    // Made for all three rows but started just for the remote one.
    NginxServer web;
    web.addFile("list.m3u", "#EXTM3U\n#EXTINF:-1,Remote Radio\n" + streamUrl.toUtf8() + "\n");
    QString typed = streamUrl;
    // A bare address brings no title, so the station goes by its host. The two playlist rows
    // replace this with the title from the playlist.
    QString name = "127.0.0.1";
    if (how == QLatin1String("file")) {
        typed = QDir::current().absoluteFilePath("station.pls");
        QFile pls(typed);
        QVERIFY(pls.open(QIODevice::WriteOnly));
        pls.write("[playlist]\nNumberOfEntries=1\nFile1=" + streamUrl.toUtf8() +
                  "\nTitle1=Local Radio\n");
        name = "Local Radio";
    } else if (how == QLatin1String("remote")) {
        QVERIFY2(web.start(), qPrintable(web.errorText()));
        typed = web.url() + "/list.m3u";
        name = "Remote Radio";
    }
    {
        MessageBoxWatcher boxes;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.openAddressAct->text(), QStringLiteral("&Open address..."));
        QVERIFY(window.fileMenu->actions().contains(window.openAddressAct));
        QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(window.openAddressDlg->isVisible(), 5000);
        QTest::keyClicks(window.openAddressDlg->addressField(), typed);
        window.openAddressDlg->favouriteBox()->setChecked(true);
        QTest::keyClick(window.openAddressDlg->addressField(), Qt::Key_Return);
        // Return in the address field accepts the dialog, which closes at once, before any
        // playlist has been fetched.
        QVERIFY(!window.openAddressDlg->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(station.requests.size(), 1, 10000);
        // A request may arrive in pieces. The blank line ends its header, so after this wait the
        // first line is complete.
        QTRY_VERIFY_WITH_TIMEOUT(station.requests.first().contains("\r\n\r\n"), 10000);
        QVERIFY2(station.requests.first().startsWith("GET /live HTTP/1.1\r\n"),
                 station.requests.first().constData());
        QCOMPARE(window.stationName, name);
        // An empty id marks a station that is played from its address and not from the catalogue.
        QVERIFY(window.stationId.isEmpty());
        QVERIFY(boxes.texts.isEmpty());
        // Play/Stop stops it and starts it again from its address.
        // Whatever list is shown meanwhile, Play/Stop stops it.
        QVERIFY(window.playPauseAct->isEnabled());
        window.playPauseAct->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!window.audioEngine()->isActive(), 5000);
        // Stopped, it starts again from its address when no station is chosen in the list.
        window.stationList->setCurrentIndex(QModelIndex());
        QVERIFY(window.playPauseAct->isEnabled());
        window.playPauseAct->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(station.connections, 2, 10000);
    }
    MainWindow window;
    QVERIFY(chooseGenre(window.genreTree, "Favourites"));
    // The catalogue still holds just "Other", so the name has to come from what was stored with
    // the favourite.
    QCOMPARE(listed(window), QStringList({name}));
    chooseStation(window.stationList, 0);
    // Counts over both windows: 1 for opening the address, 2 for Play after Stop, 3 for the
    // favourite.
    QTRY_COMPARE_WITH_TIMEOUT(station.connections, 3, 10000);
    // Only a station that played is listed: wait until it does.
    QTRY_COMPARE_WITH_TIMEOUT(window.stateText(), QStringLiteral("Playing"), 10000);
    QVERIFY(chooseGenre(window.genreTree, "Recently played"));
    QCOMPARE(listed(window), QStringList({name}));
}

void TestFind::openAddressRefusesBadInput_data()
{
    QTest::addColumn<QString>("typed");
    // In each row exactly one of inDialog and inBox is filled, and that tells the test where the
    // refusal has to appear.
    QTest::addColumn<QString>("inDialog"); // the dialog's own message, or empty
    QTest::addColumn<QString>("inBox");    // else the message box's
    QTest::newRow("empty") << ""
                           << "Enter a stream address"
                           << "";
    QTest::newRow("other scheme") << "ftp://127.0.0.1/x"
                                  << "Only http and https"
                                  << "";
    QTest::newRow("not an address") << "radio please"
                                    << "neither a web address"
                                    << "";
    QTest::newRow("missing file") << "/nonexistent/list.pls"
                                  << ""
                                  << "The playlist /nonexistent/list.pls cannot be read";
    // A value starting with @ is a marker. The test replaces it with a real path or address that
    // it can make only while running.
    QTest::newRow("playlist without stations") << "@empty.m3u"
                                               << ""
                                               << "holds no http or https stream address";
    QTest::newRow("unreachable playlist") << "@closed"
                                          << ""
                                          << "could not be fetched";
}

void TestFind::openAddressRefusesBadInput()
{
    QFETCH(QString, typed);
    QFETCH(QString, inDialog);
    QFETCH(QString, inBox);
    QVERIFY(writeCatalogue({{1, "Other", "Jazz", 50, {"http://127.0.0.1:1/x"}}}));
    if (typed == QLatin1String("@empty.m3u")) {
        typed = QDir::current().absoluteFilePath("empty.m3u");
        QFile file(typed);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Holds a header, a comment and a local path: a readable playlist, but with no web address
        // in it.
        file.write("#EXTM3U\n# nothing here\n/home/me/song.mp3\n");
    }
    // A port with nobody listening: bound and closed again.
    QTcpServer closed;
    if (typed == QLatin1String("@closed")) {
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        // Port 0 above lets the system pick a free port. It has to be read before close(), as
        // serverPort() gives 0 once the server no longer listens.
        typed = QStringLiteral("http://127.0.0.1:%1/list.pls").arg(closed.serverPort());
        closed.close();
    }
    MessageBoxWatcher boxes;
    MainWindow window;
    window.openAddressAct->trigger();
    window.openAddressDlg->addressField()->setText(typed);
    window.openAddressDlg->accept();
    if (!inDialog.isEmpty()) {
        // Input that can be judged without opening a file or a connection keeps the dialog open,
        // so that it can be corrected.
        QVERIFY(window.openAddressDlg->isVisible());
        QVERIFY2(window.openAddressDlg->errorText().contains(inDialog),
                 qPrintable(window.openAddressDlg->errorText()));
        window.openAddressDlg->reject();
    } else {
        // Whether a playlist can be used shows only after the dialog has closed, so the message
        // comes in a box of its own.
        QVERIFY(!window.openAddressDlg->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 10000);
        QVERIFY2(boxes.texts.first().contains(inBox), qPrintable(boxes.texts.first()));
    }
    QVERIFY(EngineFixture::stream(window) == nullptr);
    // A refused address must not be recorded as played either.
    QVERIFY(StationPreferences().recent().isEmpty());
}

void TestFind::stationDetailsAndMenu()
{
    IcyServer station;
    keepSending(station);
    QVERIFY(writeCatalogue({{1, "Plain", "Jazz", 50, {"http://127.0.0.1:1/plain"}},
                            {2, "Detailed", "Jazz", 5, {station.url()}}}));
    {
        // A catalogue that knows bit rates, countries and home pages.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "extra");
        db.setDatabaseName("stations.db");
        QVERIFY(db.open());
        // The query and the database object have to be gone before removeDatabase() below, which
        // warns about a connection still in use. The braces see to that.
        QSqlQuery q(db);
        QVERIFY(q.exec("ALTER TABLE stations ADD COLUMN bitrate INTEGER"));
        QVERIFY(q.exec("ALTER TABLE stations ADD COLUMN country TEXT"));
        QVERIFY(q.exec("ALTER TABLE stations ADD COLUMN homepage TEXT"));
        // Only station 2 gets values. Plain keeps NULL in the three new columns and shows what the
        // list does without them.
        QVERIFY(q.exec("UPDATE stations SET bitrate=192, country='AT', "
                       "homepage='https://detailed.invalid/' WHERE id=2"));
        db.close();
    }
    QSqlDatabase::removeDatabase("extra");
    MainWindow window;
    QVERIFY(chooseGenre(window.genreTree, "Jazz"));
    const QModelIndex plain = window.stationList->model()->index(0, 0);
    const QModelIndex detailed = window.stationList->model()->index(1, 0);
    // Fields without a value are left out together with their separators: Plain reads "MP3",
    // Detailed has all three parts.
    QCOMPARE(plain.data(StationListModel::DetailRole).toString(), QStringLiteral("MP3"));
    QCOMPARE(detailed.data(StationListModel::DetailRole).toString(),
             QStringLiteral("MP3 \u00b7 192 kbit/s \u00b7 AT"));
    chooseStation(window.stationList, 1);
    QCOMPARE(window.coverFlow->toolTip(),
             QStringLiteral("Detailed \u2014 MP3 \u00b7 192 kbit/s \u00b7 AT"));
    QCOMPARE(window.stationLabel->text(), window.coverFlow->toolTip());

    std::unique_ptr<QMenu> menu(window.stationMenu(QStringLiteral("2"), 1));
    QVERIFY(menuAction(menu.get(), "Open home page"));
    QAction *copy = menuAction(menu.get(), "Copy stream address");
    QVERIFY(copy);
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), station.url());
    // Station 2 is still the chosen one. The menu has to serve the station it was asked for, here
    // station 1.
    menu.reset(window.stationMenu(QStringLiteral("1"), 0));
    // Without a home page the entry is missing altogether.
    QVERIFY(!menuAction(menu.get(), "Open home page"));
    menuAction(menu.get(), "Copy stream address")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("http://127.0.0.1:1/plain"));
}

void TestFind::volumeKeptAndNeverRestartsTheStream()
{
    IcyServer station;
    keepSending(station);
    QVERIFY(writeCatalogue({{1, "Loud", "Jazz", 5, {station.url()}}}));
    // Replaces the settings from init(), and has to come before the window, which takes its
    // starting volume from them.
    QVERIFY(
        writeSettings(QStringLiteral("[Options]\nDirectory=%1/\nVolume=40\n").arg(music.path())));
    {
        MainWindow window;
        QCOMPARE(window.volumeSlider->value(), 40);
        // The slider counts in hundredths of the engine's volume, so 40 becomes 0.4.
        QCOMPARE(EngineFixture::volume(window), 0.4f);
        QVERIFY(chooseGenre(window.genreTree, "Jazz"));
        chooseStation(window.stationList, 0);
        QTRY_COMPARE_WITH_TIMEOUT(station.connections, 1, 10000);
        // Kept for comparison after all the volume changes: the same stream and a connection count
        // still at 1 show that nothing was restarted.
        const auto playing = EngineFixture::stream(window);
        QVERIFY(playing);
        // A burst of changes, as a dragged slider makes: written once it settles.
        for (const int value : {45, 50, 60, 70, 75})
            window.volumeSlider->setValue(value);
        QCOMPARE(EngineFixture::volume(window), 0.75f);
        // Holds only because the event loop has not run since the burst: the engine already plays
        // at 0.75 while the setting still reads 40.
        QCOMPARE(QSettings().value("Options/Volume").toInt(), 40);
        QTRY_COMPARE_WITH_TIMEOUT(QSettings().value("Options/Volume").toInt(), 75, 5000);
        // Mute silences and gives the volume back.
        window.muteButton->click();
        QCOMPARE(EngineFixture::volume(window), 0.0f);
        window.muteButton->click();
        QCOMPARE(EngineFixture::volume(window), 0.75f);
        // One page step takes 10 off: 75 becomes 65, and the engine follows from 0.75 to 0.65.
        QTest::keyClick(window.volumeSlider, Qt::Key_PageDown);
        QCOMPARE(window.volumeSlider->value(), 65);
        QCOMPARE(EngineFixture::volume(window), 0.65f);
        QVERIFY(EngineFixture::stream(window) == playing);
        QCOMPARE(station.connections, 1);
        QTRY_COMPARE_WITH_TIMEOUT(QSettings().value("Options/Volume").toInt(), 65, 5000);
    }
    MainWindow window;
    QCOMPARE(window.volumeSlider->value(), 65);
}

void TestFind::volumeThroughPlayerctl()
{
    QVERIFY(writeCatalogue({{1, "Any", "Jazz", 5, {"http://127.0.0.1:1/"}}}));
    MainWindow window;
    // playerctl reaches the window through this registration, so there is no point in going on
    // without it.
    QVERIFY(window.mpris->isRegistered());
    window.volumeSlider->setValue(80);
    // With no arguments playerctl prints the volume, with a number it sets it. Both run on the
    // test's own bus.
    const auto playerctl = [this](const QStringList &args) {
        return runOnBus(*bus, "playerctl", QStringList{"-p", "tunecatch", "volume"} + args);
    };
    QCOMPARE(playerctl({}).out.trimmed().toDouble(), 0.8);
    const ProgramResult set = playerctl({"0.25"});
    QVERIFY2(set.finished && set.exitCode == 0, qPrintable(set.err));
    // The change comes in over the bus, so the slider follows once the event loop has handled it.
    // From there it reaches the engine and the settings as a dragged slider would.
    QTRY_COMPARE_WITH_TIMEOUT(window.volumeSlider->value(), 25, 5000);
    QCOMPARE(EngineFixture::volume(window), 0.25f);
    QCOMPARE(playerctl({}).out.trimmed().toDouble(), 0.25);
    QTRY_COMPARE_WITH_TIMEOUT(QSettings().value("Options/Volume").toInt(), 25, 5000);
}

void TestFind::sleepTimerFadesAndStops()
{
    IcyServer station;
    keepSending(station);
    QVERIFY(writeCatalogue({{1, "Night", "Jazz", 5, {station.url()}}}));
    MainWindow window;
    // Shortens a minute to 20 ms, so 15 minutes pass in 300 ms. Both values have to be set before
    // a time is chosen.
    window.sleepMinuteMs = 20;
    // Long enough for the repeated checks below to catch the volume between 0 and 0.6 before the
    // stop.
    window.fadeMs = 1000;
    window.volumeSlider->setValue(60);
    QVERIFY(chooseGenre(window.genreTree, "Jazz"));
    chooseStation(window.stationList, 0);
    QTRY_COMPARE_WITH_TIMEOUT(station.connections, 1, 10000);
    QAction *fifteen = menuAction(window.sleepMenu, "&15 minutes");
    QVERIFY(fifteen);
    QVERIFY(menuAction(window.sleepMenu, "&Off")->isChecked());
    fifteen->trigger();
    QVERIFY(fifteen->isChecked());
    // The volume goes down on its way to the stop, then the stop gives it back.
    QTRY_VERIFY_WITH_TIMEOUT(
        EngineFixture::volume(window) < 0.6f && EngineFixture::volume(window) > 0.0f, 5000);
    // During the fade the engine still runs; the stop comes at its end.
    QVERIFY(window.audioEngine()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!window.audioEngine()->isActive(), 5000);
    // The engine is back at the slider's 60, so the next station does not start silent.
    QCOMPARE(EngineFixture::volume(window), 0.6f);
    QVERIFY(menuAction(window.sleepMenu, "&Off")->isChecked());
    // Still one connection: neither the fade nor the stop made the player connect again.
    QCOMPARE(station.connections, 1);

    // Off before the time is up: nothing is left to stop.
    menuAction(window.sleepMenu, "&90 minutes")->trigger();
    QVERIFY(window.sleepTimer->isActive());
    menuAction(window.sleepMenu, "&Off")->trigger();
    QVERIFY(!window.sleepTimer->isActive());
}

void TestFind::oversizePlaylistRefused_data()
{
    QTest::addColumn<QString>("how"); // import, file, web
    QTest::newRow("import favourites") << "import";
    QTest::newRow("open a playlist file") << "file";
    QTest::newRow("open a playlist address") << "web";
}

// A playlist one byte past the limit is refused as too large: no part of it is read, so no
// address cut at the limit becomes a favourite or plays.
void TestFind::oversizePlaylistRefused()
{
    QFETCH(QString, how);
    QVERIFY(writeCatalogue({{1, "Other", "Jazz", 50, {"http://127.0.0.1:1/x"}}}));
    // Addresses all through, so that reading only up to the limit would find them, one of
    // them cut at the limit.
    const QByteArray line = "http://127.0.0.1:1/a-station-with-a-long-address\n";
    QByteArray body;
    // Goes on until the body is past the limit, so that the cut below has enough to take from.
    // Were the limit 100, three lines of 49 bytes would make 147, cut to 100, and the newline
    // would make 101.
    while (body.size() <= maxPlaylistBytes)
        body += line;
    body = body.left(maxPlaylistBytes) + "\n";
    QCOMPARE(body.size(), maxPlaylistBytes + 1);
    NginxServer web;
    const QString path = QDir::current().absoluteFilePath("big.m3u");
    {
        // The braces close the file, which writes out what is still buffered, before the window
        // reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(body), body.size());
    }
    MessageBoxWatcher boxes;
    MainWindow window;
    if (how == QLatin1String("import")) {
        // The same -1 as for an unreadable file; the text of the box tells the two apart.
        QCOMPARE(window.importFavouritesFrom(path), -1);
    } else if (how == QLatin1String("file")) {
        // This row and the next go straight to addressChosen(), without the dialog.
        window.addressChosen(path, true);
    } else {
        web.addFile("big.m3u", body);
        QVERIFY2(web.start(), qPrintable(web.errorText()));
        window.addressChosen(web.url() + "/big.m3u", true);
    }
    // The web row has to fetch the playlist first, so the box may take a while. Just one may
    // appear.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 10000);
    QVERIFY2(boxes.texts.first().contains("too large"), qPrintable(boxes.texts.first()));
    QVERIFY(StationPreferences().favourites().isEmpty());
    QVERIFY(window.playedAddress.isEmpty());
    QVERIFY(!window.audioEngine()->isActive());
}

// Supplies main() with a QApplication. The moc include after it is needed because a class with
// Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(TestFind)
#include "tst_find.moc"
