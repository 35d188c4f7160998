/*
 * Drives a real MainWindow against loopback servers and checks what the user sees and what the
 * engine holds while stations start, fail, stop and replace each other. The tests write settings
 * and a catalogue first, then make the window, connect the message recorder, and only then start a
 * station. Status texts gather in one shared list, so a test can compare their order as well as
 * the latest one. Engine state lives on another thread and is read through EngineFixture, while
 * what it reports to the window is waited for with timeouts. A guard on the stream object shows
 * that a stream let go by the player is also deleted.
 */
#include "app/mainwindow.h"
#include "directory/tunein.h"
#include "playback/player.h"
#include "tests/app/enginefixture.h"
#include "tests/app/windowfixture.h"
#include "tests/support/icyserver.h"
#include "tests/support/nginxserver.h"
#include "tests/support/soundoutput.h"
#include "tests/support/testmedia.h"
#include "tests/support/testmode.h"
#include "tests/support/unresolvable.h"

#include <QAction>
#include <QAudioSink>
#include <QMediaDevices>
#include <QPointer>
#include <QProcess>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace WindowFixture;

class TestPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void statusFollowsTheStream_data();
    void statusFollowsTheStream();
    void playStopSilencesAndDeletesStream();
    void stopWhileResolvingShowsStopped();
    void choosingAnotherStationStopsTheFirst();
    void refusedFormatRetunesThenGivesUp();

private:
    // Status bar messages shown since the window was made.
    QStringList messages;
    // Call it after the window is made and before a station starts, or the first texts of the
    // sequence are missing from the list.
    void watch(MainWindow &window);
    // The metaInt here must equal the one announced by icyHeader, 8192 in these tests; otherwise
    // the receiver would look for the metadata length byte in the middle of the audio.
    QByteArray mp3Stream(const QByteArray &mp3, int metaInt = 8192) const;

    QTemporaryDir music;
};

void TestPlayback::initTestCase()
{
    initApplication();
    // The window plays these tests' stations; without a device it would report each one
    // unavailable in a modal box.
    SKIP_WITHOUT_SOUND_OUTPUT();
    QVERIFY(music.isValid());
    // The tone itself is thrown away: this only proves that one can be made, so that a failure
    // ends the run here rather than inside each test that needs it.
    QVERIFY(!TestMedia::toneMp3(440, 3).isEmpty());
}

// Qt Test runs this before every test function and every data row. Clearing the messages matters
// because the test object, and so the list, outlives each window.
void TestPlayback::init()
{
    messages.clear();
    QVERIFY(writeSettings(QStringLiteral("[Options]\nDirectory=%1/\n").arg(music.path())));
    QVERIFY(writeCatalogue({}));
}

void TestPlayback::watch(MainWindow &window)
{
    // Repeated texts are kept and only empty ones dropped, so a comparison with the list also
    // notices a state shown twice.
    connect(&window, &MainWindow::stateTextChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            messages << text;
    });
}

QByteArray TestPlayback::mp3Stream(const QByteArray &mp3, int metaInt) const
{
    // No title: a title would start a new song and reset its length.
    return IcyServer::body(IcyServer::split(mp3, metaInt, {}));
}

void TestPlayback::statusFollowsTheStream_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("options"); // turned off by the user
    QTest::addColumn<QStringList>("expected");
    // Failures to reach the host end on their own text, with no "Stopped" after it; the two
    // refusals below do end on "Stopped".
    QTest::newRow("host not found") << "unresolvable"
                                    << "" << QStringList{"Resolving", "Can't resolve"};
    QTest::newRow("refused") << "refused"
                             << "" << QStringList{"Resolving", "Connecting...", "Can't connect"};
    QTest::newRow("not audio/mpeg, AAC turned off")
        << "aacp"
        << "PlayAac=false"
        << QStringList{"Resolving", "Connecting...", "Connected", "Playing", "Stopped"};
    QTest::newRow("HTTP status line, web servers turned off")
        << "http"
        << "PlayHttpStations=false"
        << QStringList{"Resolving", "Connecting...", "Connected", "Stopped"};
}

void TestPlayback::statusFollowsTheStream()
{
    QFETCH(QString, kind);
    QFETCH(QString, options);
    QFETCH(QStringList, expected);
    // Replaces the settings written by init(), before the window is made. The row's option lands
    // under [Options]; an empty one just leaves a blank line.
    QVERIFY(
        writeSettings(QStringLiteral("[Options]\nDirectory=%1/\n%2\n").arg(music.path(), options)));
    IcyServer server;
    QString url = server.url();
    // A loopback port held for the whole test but never listened on: connections to it are
    // refused, and no other program can take it meanwhile.
    QTcpSocket refusing;
    if (kind == QLatin1String("unresolvable")) {
        url = QStringLiteral("http://%1:8000/").arg(unresolvableHost());
    } else if (kind == QLatin1String("refused")) {
        // Port 0 lets the system pick a free port, which localPort() then tells.
        QVERIFY(refusing.bind(QHostAddress::LocalHost, 0));
        url = QStringLiteral("http://127.0.0.1:%1/").arg(refusing.localPort());
    } else if (kind == QLatin1String("aacp")) {
        // The body is filler without an MP3 or AAC frame in it, since the row is about the
        // announced type.
        server.setResponse(IcyServer::icyHeader(8192, "audio/aacp"), QByteArray(20000, 'x'));
    } else {
        server.setResponse(
            "HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\nicy-metaint:8192\r\n\r\n",
            QByteArray(20000, 'x'));
    }

    MainWindow window;
    watch(window);
    window.startStream(url);
    // Taken while the stream still exists, to tell its deletion later from the player merely
    // letting go of it.
    const auto stream = EngineFixture::streamGuard(window);
    QVERIFY(sameIcon(window.playPauseAct->icon(), ":/img/stop.png"));
    QTRY_VERIFY_WITH_TIMEOUT(EngineFixture::stream(window) == nullptr, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(stream.isNull(), 5000);
    // The list must match as a whole and in order; the short wait covers reports still on their
    // way from the engine's thread.
    QTRY_COMPARE_WITH_TIMEOUT(messages, expected, 1000);
    // A stream that ends by itself leaves the icon at stop: Play/Stop starts it again.
    QVERIFY(sameIcon(window.playPauseAct->icon(), ":/img/stop.png"));
    QVERIFY(EngineFixture::output(window) == nullptr);
}

void TestPlayback::playStopSilencesAndDeletesStream()
{
    const QByteArray mp3 = TestMedia::toneMp3(440, 3);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    server.setPacing(2048, 20);
    QVERIFY(writeCatalogue({{1, "Tone", "Misc", 5, {server.url()}}}));
    MainWindow window;
    watch(window);
    QVERIFY(chooseGenre(window.genreTree, "Misc"));
    QCOMPARE(stationCount(window.stationList), 1);
    chooseStation(window.stationList, 0);
    QVERIFY(window.playPauseAct->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(EngineFixture::output(window) != nullptr, 10000);
    const auto stream = EngineFixture::streamGuard(window);
    // Without this check a guard that was empty from the start would pass the deletion test at the
    // end.
    QVERIFY(stream);
    // The station is received, decoded and played on the engine's own thread.
    QCOMPARE(EngineFixture::onPlayer(window,
                                     [window = QThread::currentThread()](Player &p) {
                                         // The captured thread is read here on the test's thread,
                                         // before the lambda runs on the player's. The name is
                                         // returned only if stream and player share a thread other
                                         // than the window's; otherwise the empty string fails the
                                         // comparison.
                                         const QThread *own = p.currentStream()->thread();
                                         return own != window && own == p.thread()
                                                    ? own->objectName()
                                                    : QString();
                                     }),
             QStringLiteral("tunecatch-audio"));

    window.playPauseAct->trigger();
    // The engine has stopped once it answers; its report reaches the window right after.
    QVERIFY(EngineFixture::stream(window) == nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(window.stateText(), QStringLiteral("Stopped"), 1000);
    QVERIFY(EngineFixture::output(window) == nullptr);
    QVERIFY(EngineFixture::onPlayer(window, [](Player &p) { return p.queuedBytes(); }) == 0);
    QVERIFY(!EngineFixture::onPlayer(window, [](Player &p) { return p.outputFormat(); }).isValid());
    QVERIFY(sameIcon(window.playPauseAct->icon(), ":/img/play.png"));
    QTRY_VERIFY_WITH_TIMEOUT(stream.isNull(), 5000);
}

void TestPlayback::stopWhileResolvingShowsStopped()
{
    // A loopback listener that never accepts: the stream stays at connecting.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    silent.pauseAccepting();
    MainWindow window;
    watch(window);
    window.startStream(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
    // Stopping only counts once the attempt has begun, so wait for its first text. Looking
    // anywhere in the list still works if "Connecting..." has followed already.
    QTRY_VERIFY_WITH_TIMEOUT(messages.contains("Resolving"), 1000);
    window.playPause();
    QTRY_COMPARE_WITH_TIMEOUT(window.stateText(), QStringLiteral("Stopped"), 1000);
    QVERIFY(sameIcon(window.playPauseAct->icon(), ":/img/play.png"));
}

void TestPlayback::choosingAnotherStationStopsTheFirst()
{
    const QByteArray mp3 = TestMedia::toneMp3(440, 3);
    IcyServer first, second;
    first.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    second.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    first.setPacing(2048, 20);
    second.setPacing(2048, 20);
    QVERIFY(writeCatalogue(
        {{1, "First", "Jazz", 9, {first.url()}}, {2, "Second", "Jazz", 5, {second.url()}}}));
    MainWindow window;
    watch(window);
    QVERIFY(chooseGenre(window.genreTree, "Jazz"));
    // Stations are chosen by row, so make sure that row 0 is the first one before relying on it.
    QCOMPARE(stationText(window.stationList, 0), QStringLiteral("First"));
    chooseStation(window.stationList, 0);
    QTRY_COMPARE_WITH_TIMEOUT(window.stateText(), QStringLiteral("Playing"), 10000);
    const auto old = EngineFixture::streamGuard(window);
    // Drops the first station's texts, so that positions 0 and 1 below belong to the switch alone.
    messages.clear();
    chooseStation(window.stationList, 1);
    // Later texts may have arrived too, hence at least two here and only the first two compared.
    QTRY_VERIFY_WITH_TIMEOUT(messages.size() >= 2, 1000);
    QCOMPARE(messages.mid(0, 2), QStringList({"Stopped", "Resolving"}));
    QCOMPARE(window.stationId, QStringLiteral("2"));
    QVERIFY(EngineFixture::stream(window) != old);
    QTRY_VERIFY_WITH_TIMEOUT(old.isNull(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(window.stateText(), QStringLiteral("Playing"), 10000);
    // The second station was reached in one go, without a retry.
    QCOMPARE(second.connections, 1);
}

void TestPlayback::refusedFormatRetunesThenGivesUp()
{
    const QByteArray mp3 = TestMedia::toneMp3(440, 3);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    NginxServer directory;
    // The directory answers a retune with the same address as the catalogue, so every try lands on
    // the one server and its connection count is the number of tries.
    directory.addFile("sbin/tunein-station.pls",
                      "[playlist]\nnumberofentries=1\nFile1=" + server.url().toLatin1() + "\n");
    QVERIFY2(directory.start(), qPrintable(directory.errorText()));
    QVERIFY(writeSettings(QStringLiteral("[Options]\nDirectory=%1/\n[Services]\nDirectoryUrl=%2\n")
                              .arg(music.path(), directory.url())));
    QVERIFY(writeCatalogue({{7, "Refused", "Misc", 1, {server.url()}}}));

    MainWindow window;
    watch(window);
    // A device that takes no format at all, as when there is no sound server.
    EngineFixture::onPlayer(window, [](Player &p) { p.setAudioDevice(QAudioDevice()); });
    QVERIFY(chooseGenre(window.genreTree, "Misc"));
    // Has to be set before the station is chosen, as it only applies to messages still to come;
    // the test fails if the warning never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("raw audio format not supported"));
    chooseStation(window.stationList, 0);
    // The first refusal and the second retune; the third refusal stops for good.
    QTRY_COMPARE_WITH_TIMEOUT(server.connections, 3, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(
        EngineFixture::stream(window) == nullptr && messages.last() == "Stopped", 10000);
    // Three connections but two lookups: the first try used the catalogue's address, and each of
    // the two retunes asked the directory.
    QCOMPARE(directory.requests().filter("tunein-station.pls?id=7").size(), 2);
    QVERIFY(EngineFixture::output(window) == nullptr);
    // Nothing is retried behind the user's back: the engine waits for no try, and the window
    // asks the directory for nothing.
    QVERIFY(EngineFixture::onPlayer(
        window, [](Player &p) { return !p.isActive() && !p.isReconnecting(); }));
    // Delivers what is already queued for this thread, so that a lookup started by a late report
    // would show in the next check.
    QCoreApplication::sendPostedEvents();
    QVERIFY(!window.tuner->isPending());
    QCOMPARE(server.connections, 3);
    QVERIFY(EngineFixture::stream(window) == nullptr);

    // Play/Stop is the user's own choice: it tries again, as often as before.
    window.playPauseAct->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(server.connections, 6, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(EngineFixture::stream(window) == nullptr, 10000);
    // Three more lookups for three more connections, 2 + 3 = 5: this time the first try asks the
    // directory as well.
    QCOMPARE(directory.requests().filter("tunein-station.pls?id=7").size(), 5);
}

// The class is declared in this source file, so its moc output has to be included here, after the
// declaration.
QTEST_MAIN(TestPlayback)
#include "tst_playback.moc"
