/*
 * Drives a real MainWindow against servers on this machine to check the station directory: listing
 * by genre, choosing and stopping a station, asking a service for an address, and what is
 * remembered for a station. A test first writes its settings and catalogue, then builds the
 * window, so that the window starts from them. The player lives on the engine's thread, so its
 * state is read through EngineFixture, while widgets are read directly. Effects of a click are
 * compared at once; what needs the network or a repaint is awaited with the QTRY macros. Stored
 * preferences, logos and played stations outlive a window, so the tests that depend on them clear
 * them first or use ids of their own.
 */
#include "app/mainwindow.h"
#include "app/nowplaying.h"
#include "app/stationdelegate.h"
#include "coverflow/coverflow.h"
#include "covers/coverlookup.h"
#include "covers/logolookup.h"
#include "desktop/mprisservice.h"
#include "directory/cutoffsets.h"
#include "directory/stationcatalog.h"
#include "directory/stationdirectory.h"
#include "directory/stationprefs.h"
#include "playback/player.h"
#include "tests/app/enginefixture.h"
#include "tests/app/windowfixture.h"
#include "tests/support/icyserver.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testimages.h"
#include "tests/support/testmode.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using namespace WindowFixture;

// Qt Test runs the private slots in the order declared: initTestCase once, and init before each
// test and again before each data row. A slot whose name ends in _data fills the table for the
// slot it is named after, so renaming one means renaming both.
class TestDirectory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void genreListsItsStations_data();
    void genreListsItsStations();
    void failingQueryKeepsTheList();
    void stationChoicePlaysFirstAddress();
    void stationWithoutAddressPlaysNothing();
    void playStopStopsWhatPlays_data();
    void playStopStopsWhatPlays();
    void rightClickKeepsTheStation();
    void recentlyPlayedListsWhatPlayed_data();
    void recentlyPlayedListsWhatPlayed();
    void tuneIn_data();
    void tuneIn();
    void redirectedTuneInPlays();
    void laterChoiceMakesTuneInStale();
    void updateStationListThroughTheWindow();
    void redirectLoopEnds();
    void titleEncodingChosenForStation();
    void cutOffsetShownSetAndReset();
    void logosInTheList();
    void favouritesAreStarred();

private:
    QStringList listed(const MainWindow &window) const;
    void chooseGenre(MainWindow &window, const QString &genre);

    // The song folder named in the settings, shared by the tests and deleted together with this
    // object.
    QTemporaryDir music;
};

void TestDirectory::initTestCase()
{
    // Before anything reads a location: none of the user's own settings or songs is touched.
    QStandardPaths::setTestModeEnabled(true);
    initApplication();
    // A failure here keeps the tests from running at all, so none of them writes settings that
    // name a missing folder.
    QVERIFY(music.isValid());
}

void TestDirectory::init()
{
    // A catalogue made by an update would stand in for each test's own.
    QFile::remove(userCatalogPath());
    // Tests that need further options write the settings once more before they build their window,
    // and repeat the Directory line there.
    QVERIFY(writeSettings(QStringLiteral("[Options]\nDirectory=%1/\n").arg(music.path())));
}

// Makes one text of each row, so that a single comparison covers names, ids and order: station 4
// named AAC gives "AAC#4". A row without an icon gets "(no icon)" added, which makes that
// comparison fail as well.
QStringList TestDirectory::listed(const MainWindow &window) const
{
    QStringList out;
    const QAbstractItemModel *model = window.stationList->model();
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex item = model->index(i, 0);
        out << item.data().toString() + "#" + item.data(StationListModel::IdRole).toString();
        if (item.data(Qt::DecorationRole).value<QIcon>().isNull())
            out.last() += "(no icon)";
    }
    return out;
}

// Wraps the fixture's function of the same name. A genre that is not found marks the test as
// failed, but QVERIFY returns from this helper only and the calling test runs on.
void TestDirectory::chooseGenre(MainWindow &window, const QString &genre)
{
    // The namespace must be spelled out: inside the class the plain name finds this member, which
    // takes other arguments.
    QVERIFY(WindowFixture::chooseGenre(window.genreTree, genre));
}

void TestDirectory::genreListsItsStations_data()
{
    QTest::addColumn<QString>("genre");
    QTest::addColumn<bool>("playAac"); // absent: on, as by default
    QTest::addColumn<QStringList>("stations");
    // The stations' popularity values are 99, 90, 50 and 10, so AAC leads while AAC stations are
    // on. With them off it drops out and the other three keep their order.
    QTest::newRow("popularity order, AAC on by default")
        << "Jazz" << true << QStringList{"AAC#4", "Big#3", "Mid#1", "Small#2"};
    QTest::newRow("popularity order, AAC turned off: mp3 only")
        << "Jazz" << false << QStringList{"Big#3", "Mid#1", "Small#2"};
    QTest::newRow("same name under two genres") << "College" << true << QStringList{"Campus#5"};
    // The apostrophes would end a quoted SQL string early if the genre were pasted into the query
    // text.
    QTest::newRow("quote in the name") << "Rock'n'Roll" << true << QStringList{"Quoted#6"};
    // An empty result must still clear the list: the stale row put there by the test may not
    // remain.
    QTest::newRow("genre without stations") << "Blues" << true << QStringList{};
}

void TestDirectory::genreListsItsStations()
{
    QFETCH(QString, genre);
    QFETCH(bool, playAac);
    QFETCH(QStringList, stations);
    // The option has to be in the file before the window is built below.
    if (!playAac)
        QVERIFY(writeSettings(
            QStringLiteral("[Options]\nDirectory=%1/\nPlayAac=false\n").arg(music.path())));
    // A row gives id, name, genre, popularity and addresses, and where needed the content type,
    // which marks station 4 as AAC. Campus and Quoted have no address and are expected in the list
    // all the same.
    QVERIFY(writeCatalogue({{1, "Mid", "Jazz", 50, {"http://127.0.0.1:1/"}},
                            {2, "Small", "Jazz", 10, {"http://127.0.0.1:1/"}},
                            {3, "Big", "Jazz", 90, {"http://127.0.0.1:1/"}},
                            {4, "AAC", "Jazz", 99, {"http://127.0.0.1:1/"}, "audio/aacp"},
                            {5, "Campus", "College", 1, {}},
                            {6, "Quoted", "Rock'n'Roll", 1, {}}}));
    MainWindow window;
    // Something listed and chosen before, to see that the list is cleared.
    window.directory->stationModel()->setRows({{"99", "stale"}});
    // Id 99 is not in the catalogue, so this choice starts no stream, yet it turns Play/Stop on.
    // That gives the checks at the end something to see change.
    chooseStation(window.stationList, 0);
    QVERIFY(window.playPauseAct->isEnabled());
    if (genre == QLatin1String("Rock'n'Roll")) {
        // Not a genre of the tree; an item with that text stands in for one.
        auto *item = new QStandardItem(genre);
        // The model takes ownership of the item. The item has a valid index only once it is in the
        // model, so it is appended before that index becomes the current one.
        window.directory->genreModel()->appendRow(item);
        window.genreTree->setCurrentIndex(item->index());
    } else {
        chooseGenre(window, genre);
    }
    QCOMPARE(listed(window), stations);
    // The new list has no current row, and since nothing plays either, Play/Stop goes off.
    QVERIFY(!window.stationList->currentIndex().isValid());
    QVERIFY(!window.playPauseAct->isEnabled());
    QVERIFY(EngineFixture::stream(window) == nullptr);
}

// A query that fails differs from one that finds nothing: the rows shown before must stay. The
// stations table made here has a single column x, so the columns the genre query needs are not
// there.
void TestDirectory::failingQueryKeepsTheList()
{
    QFile::remove("stations.db");
    {
        // A catalogue without the expected tables.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "broken");
        db.setDatabaseName("stations.db");
        QVERIFY(db.open());
        QSqlQuery(db).exec("CREATE TABLE stations (x TEXT)");
        db.close();
    }
    // A connection may be removed only when no QSqlDatabase object uses it any more, which is why
    // db lives in the inner block.
    QSqlDatabase::removeDatabase("broken");
    MainWindow window;
    window.directory->stationModel()->setRows({{"1", "kept"}});
    chooseGenre(window, "Jazz");
    QCOMPARE(stationCount(window.stationList), 1);
    QCOMPARE(stationText(window.stationList, 0), QStringLiteral("kept"));
    // The broken catalogue is still in place, neither deleted nor replaced by an empty file.
    QCOMPARE(QFileInfo("stations.db").size() > 0, true);
}

void TestDirectory::stationChoicePlaysFirstAddress()
{
    IcyServer server;
    // The header announces audio runs of 8192 bytes and no body follows. That is enough here,
    // because the test looks at the connection and the request, not at sound.
    server.setResponse(IcyServer::icyHeader(8192), QByteArray());
    QVERIFY(writeCatalogue({{1, "One", "Jazz", 5, {server.url()}}}));
    MainWindow window;
    chooseGenre(window, "Jazz");
    chooseStation(window.stationList, 0);
    QVERIFY(window.playPauseAct->isEnabled());
    QCOMPARE(window.stationId, QStringLiteral("1"));
    // The stream exists as soon as the choice returns. The request reaches the server later, while
    // the event loop runs, so the next check waits for it.
    QVERIFY(EngineFixture::stream(window) != nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 10000);
    // Only the request line and the Host header are fixed, the latter with its port because the
    // server does not use port 80. Headers after these may change without breaking the test.
    QVERIFY(server.requests.first().startsWith(
        QStringLiteral("GET / HTTP/1.1\r\nHost: 127.0.0.1:%1\r\n")
            .arg(QUrl(server.url()).port())
            .toLatin1()));
    // A new genre clears the list; the station plays on, and Play/Stop still stops it.
    chooseGenre(window, "Blues");
    QVERIFY(window.playPauseAct->isEnabled());
    QVERIFY(EngineFixture::stream(window) != nullptr);
}

// Choosing a station without a stored address turns Play/Stop on but starts nothing, and stationId
// stays empty. The lookup of an address begins only when Play/Stop is triggered, which tuneIn
// covers.
void TestDirectory::stationWithoutAddressPlaysNothing()
{
    QVERIFY(writeCatalogue({{8, "Nowhere", "Jazz", 5, {}}}));
    MainWindow window;
    chooseGenre(window, "Jazz");
    chooseStation(window.stationList, 0);
    QVERIFY(window.playPauseAct->isEnabled());
    QVERIFY(EngineFixture::stream(window) == nullptr);
    QVERIFY(window.stationId.isEmpty());
}

void TestDirectory::playStopStopsWhatPlays_data()
{
    QTest::addColumn<QString>("away"); // where the list goes while the station plays
    QTest::newRow("another genre") << "genre";
    QTest::newRow("favourites") << "favourites";
    QTest::newRow("escape in the search field") << "escape";
}

// Whatever the list shows after the station started, Play/Stop (the button and the menu's
// entry are one action) stays on and stops the station; then, with nothing chosen and
// nothing playing, it goes off.
void TestDirectory::playStopStopsWhatPlays()
{
    QFETCH(QString, away);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), QByteArray());
    QVERIFY(writeCatalogue({{1, "Alpha One", "Jazz", 5, {server.url()}}}));
    MainWindow window;
    // Here the row comes from the search instead of a genre, so that Escape has text to clear
    // later on.
    if (away == QLatin1String("escape")) {
        window.searchField->setText(QStringLiteral("Alpha"));
        QCOMPARE(stationCount(window.stationList), 1);
    } else {
        chooseGenre(window, "Jazz");
    }
    chooseStation(window.stationList, 0);
    // The station is reached before the list moves away, so the steps below meet a stream that is
    // under way.
    QTRY_COMPARE_WITH_TIMEOUT(server.connections, 1, 10000);
    QVERIFY(window.audioEngine()->isActive());

    if (away == QLatin1String("genre")) {
        chooseGenre(window, "Blues");
    } else if (away == QLatin1String("favourites")) {
        chooseGenre(window, "Favourites");
    } else {
        window.searchField->setFocus();
        QTest::keyClick(window.searchField, Qt::Key_Escape);
        QVERIFY(window.searchField->text().isEmpty());
    }
    // No row is current in any of the three cases, so the action below can only go by what plays.
    QVERIFY(!window.stationList->currentIndex().isValid());
    QVERIFY(EngineFixture::stream(window) != nullptr);
    QVERIFY(window.playPauseAct->isEnabled());

    window.playPauseAct->trigger();
    // Stopping takes effect before trigger() returns, so these checks need no waiting.
    QVERIFY(!window.audioEngine()->isActive());
    QVERIFY(EngineFixture::stream(window) == nullptr);
    QVERIFY(!window.playPauseAct->isEnabled());
}

// Right-clicking another station opens its menu without playing it: "Record in background"
// records B while A goes on playing, and the row chosen stays A.
void TestDirectory::rightClickKeepsTheStation()
{
    // Each station has a server of its own, so the connection counts tell which one was contacted
    // and how often.
    IcyServer a;
    a.setResponse(IcyServer::icyHeader(8192), QByteArray());
    IcyServer b;
    b.setResponse(IcyServer::icyHeader(8192), QByteArray());
    QVERIFY(writeCatalogue(
        {{1, "A Station", "Jazz", 9, {a.url()}}, {2, "B Station", "Jazz", 5, {b.url()}}}));
    MainWindow window;
    // The click below is sent to the native window at a row's position, which needs a window that
    // is on the screen and laid out.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    chooseGenre(window, "Jazz");
    QCOMPARE(listed(window).size(), 2);
    chooseStation(window.stationList, 0);
    QCOMPARE(window.stationId, QStringLiteral("1"));
    QTRY_COMPARE_WITH_TIMEOUT(a.connections, 1, 10000);

    // The menu opens from the right button's own event, as a user's click makes it.
    bool menuSeen = false;
    // A menu run with exec() keeps the click from returning until it closes, while timers still
    // fire inside it. Looking for the popup every 20 ms therefore works whether or not the click
    // returns first.
    QTimer picker;
    picker.setInterval(20);
    connect(&picker, &QTimer::timeout, this, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        picker.stop();
        menuSeen = true;
        for (QAction *action : menu->actions()) {
            if (action->text() == QLatin1String("Record in background")) {
                // The menu is closed before the action runs, and the return keeps the loop from
                // going on through the menu's actions afterwards.
                menu->close();
                action->trigger();
                return;
            }
        }
        // Without the expected entry the menu is closed all the same, so the test ends at the
        // check for a connection to B instead of hanging in an open menu.
        menu->close();
    });
    picker.start();
    const QRect row = window.stationList->visualRect(window.stationList->model()->index(1, 0));
    // visualRect() counts from the list's viewport, the click from the window's corner, so the
    // point is mapped from one to the other.
    const QPoint at = window.stationList->viewport()->mapTo(&window, row.center());
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, at);
    QTRY_VERIFY_WITH_TIMEOUT(menuSeen, 5000);

    QTRY_COMPARE_WITH_TIMEOUT(b.connections, 1, 10000);
    QCOMPARE(window.audioEngine()->runningRecordings(), 1);
    QCOMPARE(window.stationList->currentIndex().row(), 0);
    QCOMPARE(window.stationId, QStringLiteral("1"));
    // Still one connection: A was not started a second time by the click on B.
    QCOMPARE(a.connections, 1);
    QVERIFY(EngineFixture::stream(window) != nullptr);
    // The stream may be touched on the engine's thread only, so the lambda hands back a plain
    // QUrl. The check above comes first because currentStream() is dereferenced here.
    QCOMPARE(
        EngineFixture::onPlayer(window, [](Player &p) { return p.currentStream()->currentUrl(); }),
        QUrl(a.url()));
    window.audioEngine()->stopAllRecordings();
}

void TestDirectory::recentlyPlayedListsWhatPlayed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("id"); // each row's own station: the list outlives the window
    QTest::addColumn<bool>("listed");
    QTest::newRow("connection refused") << "refused" << 11 << false;
    QTest::newRow("answer that is no stream") << "notfound" << 12 << false;
    QTest::newRow("station that plays") << "plays" << 13 << true;
}

// Recently played lists a station once it played, never one that did not connect or answer
// with a stream.
void TestDirectory::recentlyPlayedListsWhatPlayed()
{
    QFETCH(QString, kind);
    QFETCH(int, id);
    // This local hides the member function of the same name, which is why the last line of the
    // test calls it through this.
    QFETCH(bool, listed);
    IcyServer server;
    QString url = server.url();
    QTcpSocket refusing;
    if (kind == QLatin1String("refused")) {
        // A socket that is bound but does not listen keeps the port for itself while connections
        // to it are refused. Port 0 lets the system pick a free one.
        QVERIFY(refusing.bind(QHostAddress::LocalHost, 0));
        url = QStringLiteral("http://127.0.0.1:%1/").arg(refusing.localPort());
    } else if (kind == QLatin1String("notfound")) {
        server.setResponse("HTTP/1.0 404 Not Found\r\n\r\n", QByteArray());
        server.setCloseWhenDone(true);
    } else {
        // One whole audio run of 8192 bytes, matching the interval in the header, so that the
        // station really delivers audio.
        server.setResponse(IcyServer::icyHeader(8192), QByteArray(8192, '\0'));
    }
    QVERIFY(writeCatalogue({{id, "Tried", "Jazz", 5, {url}}}));
    MainWindow window;
    QStringList states;
    // Connected before the station is chosen, so that no state is missed. The texts are collected
    // and searched, because the awaited one may already have been followed by another.
    connect(&window, &MainWindow::stateTextChanged, this,
            [&](const QString &text) { states << text; });
    chooseGenre(window, "Jazz");
    chooseStation(window.stationList, 0);
    // The text that shows the attempt has been decided: "Can't connect" for the refused port,
    // "Stopped" for the 404 answer and "Playing" for the audio. Looking at the list earlier would
    // prove nothing for the two rows that expect an absence.
    const QString last = listed                             ? QStringLiteral("Playing")
                         : kind == QLatin1String("refused") ? QStringLiteral("Can't connect")
                                                            : QStringLiteral("Stopped");
    QTRY_VERIFY_WITH_TIMEOUT(states.contains(last), 20000);
    chooseGenre(window, "Recently played");
    QCOMPARE(this->listed(window).contains(QStringLiteral("Tried#%1").arg(id)), listed);
}

void TestDirectory::tuneIn_data()
{
    QTest::addColumn<QByteArray>("playlist");
    QTest::addColumn<bool>("plays");
    // STREAM stands for the address of the test's station, which is known only once its server
    // runs; tuneIn() puts it in.
    QTest::newRow("LF playlist plays")
        << QByteArray("[playlist]\nnumberofentries=1\nFile1=STREAM\n") << true;
    QTest::newRow("CRLF playlist is unavailable")
        << QByteArray("[playlist]\r\nnumberofentries=1\r\nFile1=STREAM\r\n") << false;
    QTest::newRow("no entries") << QByteArray("[playlist]\nnumberofentries=0\n") << false;
    // With an empty playlist tuneIn() adds no file, so the web server answers 404.
    QTest::newRow("not found") << QByteArray() << false;
    // 1 << 20 is 1048576 bytes, none of which forms a playlist line.
    QTest::newRow("megabyte of junk") << QByteArray(1 << 20, '\x01') << false;
}

void TestDirectory::tuneIn()
{
    QFETCH(QByteArray, playlist);
    QFETCH(bool, plays);
    IcyServer station;
    station.setResponse(IcyServer::icyHeader(8192), QByteArray());
    NginxServer directory;
    if (!playlist.isEmpty())
        directory.addFile("sbin/tunein-station.pls",
                          playlist.replace("STREAM", station.url().toLatin1()));
    QVERIFY2(directory.start(), qPrintable(directory.errorText()));
    // The tune-in request goes to the local server because of DirectoryUrl, so this must be
    // written after that server has started and before the window is built.
    QVERIFY(writeSettings(QStringLiteral("[Options]\nDirectory=%1/\n[Services]\nDirectoryUrl=%2\n")
                              .arg(music.path(), directory.url())));
    // The empty address list is what makes Play/Stop ask the directory.
    QVERIFY(writeCatalogue({{42, "Tuned", "Jazz", 5, {}}}));

    MessageBoxWatcher boxes;
    MainWindow window;
    chooseGenre(window, "Jazz");
    chooseStation(window.stationList, 0);
    window.playPauseAct->trigger();
    // The wait cursor shows that a lookup is pending. It is set inside trigger(), as is the
    // station's id, before any answer can arrive.
    QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
    QCOMPARE(window.stationId, QStringLiteral("42"));
    if (plays) {
        QTRY_COMPARE_WITH_TIMEOUT(station.connections, 1, 10000);
        QVERIFY(boxes.texts.isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 10000);
        QCOMPARE(boxes.texts.first(), QStringLiteral("This station is temporarily unavailable!"));
        QCOMPARE(boxes.titles.first(), QStringLiteral("Tunecatch"));
        QVERIFY(EngineFixture::stream(window) == nullptr);
    }
    // Both outcomes end the wait and give the normal cursor back.
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    // Exactly one request, carrying the catalogue's id 42: a bad answer is not asked for again.
    QCOMPARE(directory.requests(), QStringList({"GET /sbin/tunein-station.pls?id=42 HTTP/1.1"}));
}

// The request with id=1 is answered with a 302 to /sbin/other.pls, which serves the same playlist,
// so the station is reached only when the redirect is followed. The web server fills in
// $server_port itself, which keeps the redirect on its own port.
void TestDirectory::redirectedTuneInPlays()
{
    IcyServer station;
    station.setResponse(IcyServer::icyHeader(8192), QByteArray());
    NginxServer directory;
    directory.addFile("sbin/tunein-station.pls",
                      "[playlist]\nnumberofentries=1\nFile1=" + station.url().toLatin1() + "\n");
    // The answer comes through a redirect: its final address is not the tune-in address, but
    // it answers the pending request all the same.
    QVERIFY2(
        directory.start(
            QStringLiteral(
                "    location = /sbin/tunein-station.pls {\n"
                "      if ($arg_id = 1) { return 302 %1/sbin/other.pls; }\n"
                "      try_files /sbin/tunein-station.pls =404;\n    }\n"
                "    location = /sbin/other.pls { try_files /sbin/tunein-station.pls =404; }\n")
                .arg(QStringLiteral("http://127.0.0.1:$server_port"))),
        qPrintable(directory.errorText()));
    QVERIFY(writeSettings(QStringLiteral("[Options]\nDirectory=%1/\n[Services]\nDirectoryUrl=%2\n")
                              .arg(music.path(), directory.url())));
    QVERIFY(writeCatalogue({{1, "Redirected", "Jazz", 9, {}}}));

    MessageBoxWatcher boxes;
    MainWindow window;
    chooseGenre(window, "Jazz");
    chooseStation(window.stationList, 0);
    window.playPauseAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(station.connections, 1, 10000);
    QVERIFY(directory.requests().contains("GET /sbin/other.pls HTTP/1.1"));
    QVERIFY(EngineFixture::stream(window) != nullptr);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(boxes.texts.isEmpty());
}

void TestDirectory::laterChoiceMakesTuneInStale()
{
    // A directory that accepts the request and never answers: the tune-in stays pending.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    IcyServer station;
    station.setResponse(IcyServer::icyHeader(8192), QByteArray());
    QVERIFY(writeSettings(
        QStringLiteral("[Options]\nDirectory=%1/\n[Services]\nDirectoryUrl=http://127.0.0.1:%2\n")
            .arg(music.path())
            .arg(silent.serverPort())));
    QVERIFY(
        writeCatalogue({{1, "Tuned", "Jazz", 9, {}}, {2, "Listed", "Jazz", 5, {station.url()}}}));

    MainWindow window;
    chooseGenre(window, "Jazz");
    chooseStation(window.stationList, 0);
    window.playPauseAct->trigger();
    QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
    // The request must have reached the directory before it is abandoned, otherwise there would be
    // no connection to see closed below.
    QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 10000);

    // The user's choice from the list plays and ends the wait.
    chooseStation(window.stationList, 1);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    QTRY_COMPARE_WITH_TIMEOUT(station.connections, 1, 10000);
    // Keeps the stream's serial, not a pointer. The comparison at the end of the test then shows
    // that this very stream still plays and was not replaced by a late answer.
    const auto playing = EngineFixture::stream(window);
    QVERIFY(playing);
    QCOMPARE(window.stationId, QStringLiteral("2"));
    // The abandoned request's connection is closed rather than left to answer later.
    QTcpSocket *request = silent.nextPendingConnection();
    QVERIFY(request);
    // The server's end becomes unconnected when the window's side closes the connection; the test
    // itself does not close it.
    QTRY_COMPARE_WITH_TIMEOUT(request->state(), QAbstractSocket::UnconnectedState, 10000);
    QVERIFY(EngineFixture::stream(window) == playing);
}

// Edit > Update station list... through the window: the download runs in the background,
// the list shows the new stations, and Play/Stop for one of them asks radio-browser for its
// address.
void TestDirectory::updateStationListThroughTheWindow()
{
    IcyServer station;
    station.setResponse(IcyServer::icyHeader(8192), QByteArray());
    // Ties the two answers together: the search result brings the station in under this id, and
    // the later address request must carry it.
    const QByteArray uuid = "9a1f0c3e-2b4d-4e5f-8a6b-7c8d9e0f1a2b";
    NginxServer radioBrowser;
    // The address in the search result leads to port 1, where no station of this test answers.
    // Only the address in url.json reaches the test's station, so a connection there proves that
    // the newer address was used.
    radioBrowser.addFile(
        "page.json", "[{\"stationuuid\": \"" + uuid +
                         "\", \"name\": \"Night Owl Jazz\", \"url\": \"http://127.0.0.1:1/old\", "
                         "\"url_resolved\": \"http://127.0.0.1:1/old\", \"codec\": \"MP3\", "
                         "\"bitrate\": 128, \"tags\": \"jazz\", \"votes\": 10, "
                         "\"clickcount\": 20, \"lastcheckok\": 1}]\n");
    radioBrowser.addFile("url.json", "{\"ok\": true, \"message\": \"retrieved station url\", "
                                     "\"stationuuid\": \"" +
                                         uuid +
                                         "\", \"name\": \"Night Owl Jazz\", "
                                         "\"url\": \"" +
                                         station.url().toLatin1() + "\"}\n");
    // The search location matches its path exactly and leaves the query string out of account. The
    // second one matches whatever follows /json/url/, so the id asked for is checked through the
    // request log instead.
    QVERIFY2(radioBrowser.start(QStringLiteral(
                 "    location = /json/stations/search { default_type application/json; "
                 "try_files /page.json =404; }\n"
                 "    location ^~ /json/url/ { default_type application/json; "
                 "try_files /url.json =404; }\n")),
             qPrintable(radioBrowser.errorText()));
    QVERIFY(
        writeSettings(QStringLiteral("[Options]\nDirectory=%1/\n[Services]\nRadioBrowserUrl=%2\n")
                          .arg(music.path(), radioBrowser.url())));
    // Id 1 is taken by this station, and the one the update brings is expected as number 2.
    QVERIFY(writeCatalogue({{1, "Demo", "Misc", 5, {"http://127.0.0.1:1/demo"}}}));

    MessageBoxWatcher boxes;
    MainWindow window;
    chooseGenre(window, "Jazz");
    // Jazz is empty before the update and stays chosen meanwhile, so the row that appears comes
    // from the list being filled again.
    QCOMPARE(stationCount(window.stationList), 0);
    window.updateStationsAct->trigger();
    // The list of the genre shown fills once the update is written.
    QTRY_COMPARE_WITH_TIMEOUT(listed(window), QStringList({"Night Owl Jazz#2"}), 20000);
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(QFile::exists(userCatalogPath()));
    chooseGenre(window, "Misc");
    // The update adds to the earlier catalogue: its station is still there under the same id.
    QCOMPARE(listed(window), QStringList({"Demo#1"}));

    chooseGenre(window, "Jazz");
    chooseStation(window.stationList, 0);
    // The stored address is gone; Play/Stop asks radio-browser for the current one.
    window.playPauseAct->trigger();
    // Choosing the row already started the stored address, so the first trigger stops that and
    // this one starts anew with a lookup.
    window.playPauseAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(station.connections, 1, 10000);
    // The search requests are in the same log, so it is searched for this line instead of being
    // compared whole.
    QVERIFY(radioBrowser.requests().contains("GET /json/url/" + QString::fromLatin1(uuid) +
                                             " HTTP/1.1"));
}

void TestDirectory::redirectLoopEnds()
{
    NginxServer directory;
    // The first answer leads to /loop, and /loop leads to itself, so only a limit on the window's
    // side ends the chain.
    QVERIFY2(directory.start(QStringLiteral(
                 "    location = /sbin/tunein-station.pls { return 302 "
                 "http://127.0.0.1:$server_port/loop; }\n"
                 "    location = /loop { return 302 http://127.0.0.1:$server_port/loop; }\n")),
             qPrintable(directory.errorText()));
    QVERIFY(writeSettings(QStringLiteral("[Options]\nDirectory=%1/\n[Services]\nDirectoryUrl=%2\n")
                              .arg(music.path(), directory.url())));
    QVERIFY(writeCatalogue({{3, "Loop", "Jazz", 5, {}}}));
    MessageBoxWatcher boxes;
    MainWindow window;
    chooseGenre(window, "Jazz");
    chooseStation(window.stationList, 0);
    window.playPauseAct->trigger();
    // 1 request and 20 redirects; then the chain ends.
    QTRY_COMPARE_WITH_TIMEOUT(directory.requests().size(), 21, 10000);
    // The count passes through 21 even if the chain goes on, so half a second more has to show
    // that no further request follows.
    QTest::qWait(500);
    QCOMPARE(directory.requests().size(), 21);
    QVERIFY(EngineFixture::stream(window) == nullptr);
    // A chain that never ends is a directory that has no address for the station.
    QCOMPARE(boxes.texts, QStringList({"This station is temporarily unavailable!"}));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

void TestDirectory::titleEncodingChosenForStation()
{
    // An encoding chosen in an earlier run would otherwise apply from the start and spoil the
    // first title's check.
    QFile::remove(StationPreferences::defaultPath());
    const int metaInt = 256;
    const auto interval = [&](const QByteArray &title) {
        // One complete interval: 256 audio bytes and then the title block. Since it ends exactly
        // where the next audio run begins, a second one can be sent after it without shifting the
        // metadata.
        return IcyServer::body({{QByteArray(metaInt, '\0'), IcyServer::titleBlock(title)}});
    };
    IcyServer station;
    // "Кино" in Windows-1251, which reads as Latin-1 until the listener says otherwise.
    station.setResponse(IcyServer::icyHeader(metaInt), interval("\xca\xe8\xed\xee"));
    QVERIFY(writeCatalogue({{1, "Cyrillic FM", "Jazz", 5, {station.url()}}}));
    {
        MainWindow window;
        chooseGenre(window, "Jazz");
        chooseStation(window.stationList, 0);
        QTRY_COMPARE_WITH_TIMEOUT(window.coverFlow->slideCount(), 1, 10000);
        // Automatic reading takes 0xCA as the start of a two-byte UTF-8 character, but 0xE8 cannot
        // continue it, so the bytes are not UTF-8. Read as Latin-1, CA E8 ED EE become these four
        // letters.
        QCOMPARE(window.coverFlow->slideTitle(0), QStringLiteral("Êèíî"));

        // The caller owns the menu that stationMenu() returns. Its first entry is the submenu with
        // the encodings.
        std::unique_ptr<QMenu> menu(window.stationMenu(QStringLiteral("1")));
        QAction *cyrillic = nullptr;
        for (QAction *action : menu->actions().first()->menu()->actions()) {
            if (action->text() == QLatin1String("Windows-1251"))
                cyrillic = action;
        }
        QVERIFY(cyrillic);
        QVERIFY(!cyrillic->isChecked());
        cyrillic->trigger();
        // The next title reads by the choice (the first song, too short to keep, takes its
        // slide with it).
        station.sendAlso(interval("\xcf\xe5\xf1\xed\xff"));
        QTRY_COMPARE_WITH_TIMEOUT(window.coverFlow->slideTitle(window.coverFlow->slideCount() - 1),
                                  QStringLiteral("Песня"), 10000);
    }
    // The choice outlives the window and a catalogue written anew, and applies from the
    // first title when the station is chosen again.
    QVERIFY(writeCatalogue({{7, "Other", "Jazz", 9, {"http://127.0.0.1:1/"}},
                            {3, "Cyrillic FM", "Jazz", 5, {station.url()}}}));
    // The first window is gone, and the station's id changed from 1 to 3, so the choice must come
    // from storage and cannot be found by the old id.
    MainWindow window;
    std::unique_ptr<QMenu> menu(window.stationMenu(QStringLiteral("3")));
    const QList<QAction *> choices = menu->actions().first()->menu()->actions();
    const auto checked = std::find_if(choices.begin(), choices.end(),
                                      [](const QAction *a) { return a->isChecked(); });
    QVERIFY(checked != choices.end());
    QCOMPARE((*checked)->text(), QStringLiteral("Windows-1251"));
    // Set up before the station is chosen, so that the first title is recorded too. The signal's
    // argument at index 1 is the title.
    QSignalSpy titles(window.audioEngine(), &AudioEngine::songStarted);
    chooseGenre(window, "Jazz");
    // Row 1, because Other with popularity 9 is listed ahead of Cyrillic FM with 5.
    chooseStation(window.stationList, 1);
    QCOMPARE(window.stationId, QStringLiteral("3"));
    QTRY_VERIFY_WITH_TIMEOUT(!titles.isEmpty(), 10000);
    QCOMPARE(titles.first().at(1).toString(), QStringLiteral("Кино"));
}

// The station details name the offset learned or set; the context menu sets one by hand and
// resets it, keeping it in user.db under the station's key.
void TestDirectory::cutOffsetShownSetAndReset()
{
    QFile::remove(StationPreferences::defaultPath());
    IcyServer station;
    station.setResponse(IcyServer::icyHeader(256), QByteArray());
    QVERIFY(writeCatalogue({{1, "Late FM", "Jazz", 5, {station.url()}}}));
    // Must equal the key the window uses for this station, or the finds stored below would not
    // show in its details.
    const QString key = "address:" + station.url();
    // The middle value of the three finds is -4.1, which the label and the dialog show. A negative
    // offset reads as late and a positive one as early.
    QVERIFY(CutOffsets().setFinds(key, {-4.2, -3.9, -4.1}));
    MainWindow window;
    chooseGenre(window, "Jazz");
    chooseStation(window.stationList, 0);
    QVERIFY2(window.stationLabel->text().contains("titles come 4.1 s late"),
             qPrintable(window.stationLabel->text()));

    std::unique_ptr<QMenu> menu(window.stationMenu(QStringLiteral("1")));
    // Looks in whatever menu holds at the time of the call, so it goes on working after
    // menu.reset() below. A missing entry gives null.
    const auto action = [&](const QString &text) -> QAction * {
        for (QAction *a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    };
    QVERIFY(action("Set cut offset...") && action("Reset cut offset"));
    // There are learned finds but no value set by hand, so there is nothing to reset yet.
    QVERIFY(!action("Reset cut offset")->isEnabled());
    // Queued before the action is triggered: the dialog is modal and holds trigger() until it
    // closes, and this runs from the dialog's own event loop to fill it in.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->doubleValue(), -4.1);
        dialog->setDoubleValue(2.5);
        dialog->accept();
    });
    action("Set cut offset...")->trigger();
    // The value set by hand now counts ahead of the finds, as the label's change from late to
    // early shows.
    QCOMPARE(CutOffsets().offset(key).manual, std::optional<double>(2.5));
    QVERIFY2(window.stationLabel->text().contains("titles come 2.5 s early"),
             qPrintable(window.stationLabel->text()));

    // A menu built after the change is needed to see the entry enabled.
    menu.reset(window.stationMenu(QStringLiteral("1")));
    QVERIFY(action("Reset cut offset")->isEnabled());
    action("Reset cut offset")->trigger();
    QVERIFY(!CutOffsets().offset(key).manual);
    // Resetting removes the manual value alone. The three finds remain, so the label goes back to
    // 4.1 s late.
    QCOMPARE(CutOffsets().offset(key).finds, (QList<double>{-4.2, -3.9, -4.1}));
    QVERIFY(window.stationLabel->text().contains("titles come 4.1 s late"));
}

namespace
{
// Gives the catalogue written by the fixture the logo column, with these addresses by id.
bool addLogos(const QMap<int, QString> &logos)
{
    // Declared outside the block because the result is returned after the database object is gone
    // and its connection removed.
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "logos");
        db.setDatabaseName(QStringLiteral("stations.db"));
        ok = db.open();
        QSqlQuery query(db);
        ok = ok && query.exec("ALTER TABLE stations ADD COLUMN favicon TEXT");
        // The first update that fails ends the loop and is what the function returns.
        for (auto it = logos.begin(); ok && it != logos.end(); ++it) {
            query.prepare("UPDATE stations SET favicon = ? WHERE id = ?");
            query.addBindValue(it.value());
            query.addBindValue(it.key());
            ok = query.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("logos");
    return ok;
}

// The colour in the middle of a row's icon as the list draws it.
QColor iconColour(const QModelIndex &index)
{
    // The pixmap may differ from the 16 by 16 asked for, so the middle is taken from the image's
    // own size. Without an icon the colour is invalid and its parts are 0, which isRed() refuses,
    // so a waiting test simply tries again.
    const QImage image = index.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
    return image.isNull() ? QColor() : QColor(image.pixel(image.width() / 2, image.height() / 2));
}

// The logo is kept as JPEG: its red is red within a step or two.
bool isRed(const QColor &colour)
{
    // For example, (254, 0, 0) passes, while a grey such as (250, 250, 250) fails on green and
    // blue.
    return colour.red() > 240 && colour.green() < 16 && colour.blue() < 16;
}

// How many pixels of the star's colour the list shows in a row.
int starPixels(QListView *list, int row)
{
    // The picture and the row's rectangle both start at the viewport's corner, so their
    // coordinates match. The loops also stop at the picture's edge, since a row may reach beyond
    // the visible part.
    const QImage shot = list->viewport()->grab().toImage();
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom() && y < shot.height(); ++y)
        for (int x = rect.left(); x <= rect.right() && x < shot.width(); ++x)
            if (QColor(shot.pixel(x, y)) == StationDelegate::starColour())
                ++count;
    return count;
}
} // namespace

// A station's logo from the catalogue is fetched once, shown in place of the radio in the
// list, and kept: the next start shows it with no request. A logo that is no web address is
// never fetched.
void TestDirectory::logosInTheList()
{
    NginxServer nginx;
    nginx.addFile("logo.png", TestImages::filled(Qt::red, QSize(120, 120)));
    QVERIFY2(nginx.start(), qPrintable(nginx.errorText()));
    // A logo kept from an earlier run would make the first round pass without a request.
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/logos")
        .removeRecursively();
    QVERIFY(writeCatalogue({{1, "With Logo", "Jazz", 50, {"http://127.0.0.1:1/"}},
                            {2, "Script Logo", "Jazz", 40, {"http://127.0.0.1:1/"}},
                            {3, "No Logo", "Jazz", 30, {"http://127.0.0.1:1/"}}}));
    QVERIFY(addLogos({{1, nginx.url() + "/logo.png"}, {2, "javascript:alert(1)"}}));
    // The first round fetches the logo and the second must find it on disk. The server lives
    // through both, so its count of one request covers the two windows together.
    for (int run = 0; run < 2; ++run) {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        chooseGenre(window, "Jazz");
        const QAbstractItemModel *model = window.stationList->model();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->index(0, 0).data(StationListModel::LogoRole).toString(),
                 nginx.url() + "/logo.png");
        // The script address is not even handed to the list as a logo, so nothing could ask for
        // it.
        QVERIFY(model->index(1, 0).data(StationListModel::LogoRole).toString().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(isRed(iconColour(model->index(0, 0))), 10000);
        for (const int row : {1, 2})
            QVERIFY(!isRed(iconColour(model->index(row, 0))));
        const QString file = window.logos->cachedFile(nginx.url() + "/logo.png");
        QVERIFY(!file.isEmpty());
        QCOMPARE(nginx.requests().size(), 1);
        // The station chosen: the now-playing area shows its logo; a title of the station, no
        // cover yet: the desktop's media controls show it too.
        window.covers->setEnabled(false);
        // Set directly instead of by choosing the row, because a choice would try to play the
        // station's unreachable address.
        window.stationId = QStringLiteral("1");
        window.showStationLogo();
        QTRY_VERIFY_WITH_TIMEOUT(window.nowPlaying->hasOwnLogo(), 5000);
        window.stationId = QStringLiteral("3");
        window.showStationLogo();
        // Station 3 has no logo, so the one shown for station 1 must be gone at once.
        QVERIFY(!window.nowPlaying->hasOwnLogo());
        window.stationId = QStringLiteral("1");
        EngineFixture::announce(window, "Band - With Logo");
        // The media controls get the address of the file on disk, not the web address. No wait is
        // needed, as announce() returns once the window has handled the title.
        QCOMPARE(window.mpris->metadata().value("mpris:artUrl").toString(),
                 QUrl::fromLocalFile(file).toString());
    }
}

// A favourite's row carries a star, in every list, and loses it when it is no favourite.
void TestDirectory::favouritesAreStarred()
{
    QVERIFY(writeCatalogue({{1, "Kept One", "Jazz", 50, {"http://127.0.0.1:1/one"}},
                            {2, "Other One", "Jazz", 40, {"http://127.0.0.1:1/two"}}}));
    // A mark left from an earlier run would already put a star in the first row.
    QFile::remove(StationPreferences::defaultPath());
    MainWindow window;
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    chooseGenre(window, "Jazz");
    const QAbstractItemModel *model = window.stationList->model();
    QCOMPARE(model->rowCount(), 2);
    // The star's colour must not occur in a plain row, otherwise the counts below would mean
    // nothing.
    QCOMPARE(starPixels(window.stationList, 0), 0);
    window.setFavourite(window.directory->keptStation(0), true);
    QVERIFY(model->index(0, 0).data(StationListModel::FavouriteRole).toBool());
    QVERIFY(!model->index(1, 0).data(StationListModel::FavouriteRole).toBool());
    // The mark is in the model at once, but the star shows only after the row is painted again,
    // hence the wait.
    QTRY_VERIFY(starPixels(window.stationList, 0) > 10);
    QCOMPARE(starPixels(window.stationList, 1), 0);
    // Listed again after a restart, the mark is there from the start.
    {
        // A second window beside the first has to learn of the favourite from storage, since the
        // mark was set through the other one.
        MainWindow again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        chooseGenre(again, "Jazz");
        QVERIFY(
            again.stationList->model()->index(0, 0).data(StationListModel::FavouriteRole).toBool());
    }
    window.setFavourite(window.directory->keptStation(0), false);
    QVERIFY(!model->index(0, 0).data(StationListModel::FavouriteRole).toBool());
    // The first row must return to the count it had before it became a favourite.
    QTRY_COMPARE(starPixels(window.stationList, 0), 0);
}

// Supplies main(), which creates the application and runs the class. The include after it is
// needed because the Q_OBJECT class is declared in a .cpp file, whose generated code has to be
// compiled along with it.
QTEST_MAIN(TestDirectory)
#include "tst_directorywindow.moc"
