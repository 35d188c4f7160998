// The now-playing area above the cover strip and the strip's caption, through the real window
// playing loopback stations: the station's own name, the title, the state in words, what
// becomes of the song, the sleep timer's countdown, and what is left of them after a station
// that does not play.
#include "app/mainwindow.h"
#include "app/nowplaying.h"
#include "coverflow/coverflow.h"
#include "desktop/mprisservice.h"
#include "engine/audioengine.h"
#include "tests/app/enginefixture.h"
#include "tests/app/windowfixture.h"
#include "tests/support/icyserver.h"
#include "tests/support/soundoutput.h"
#include "tests/support/testmedia.h"
#include "tests/support/testmode.h"

#include <QAction>
#include <QLabel>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace WindowFixture;

class TestNowPlaying : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void addressGoesByTheStationsOwnName();
    void failureLeavesNoStaleTitle_data();
    void failureLeavesNoStaleTitle();
    void captionFollowsTheMiddleSlide();
    void songMark_data();
    void songMark();
    void sleepCountdown();
    void longNamesElideWithTip();
    void behindLiveTheDesktopShowsTheSongHeard();

private:
    // The settings of these tests with more options: no reconnecting, so that a station that
    // fails stays failed for the test to see; covers looked up on a loopback port where
    // nothing listens.
    QString ini(const QString &options = QString(), bool reconnect = false) const
    {
        return QStringLiteral("[Options]\nDirectory=%1/\nReconnect=%2\nReconnectDelayMs=20\n%3"
                              "[Services]\nImageSearchUrl=http://127.0.0.1:9\n")
            .arg(music.path(), reconnect ? "true" : "false", options);
    }
    // Plays the station of the tone server from its address and waits until it plays.
    void playTone(MainWindow &window, IcyServer &server);

    QTemporaryDir music;
    QByteArray tone;
};

void TestNowPlaying::initTestCase()
{
    initApplication();
    SKIP_WITHOUT_SOUND_OUTPUT();
    QVERIFY(music.isValid());
    tone = TestMedia::toneMp3(440, 3);
    QVERIFY(!tone.isEmpty());
}

void TestNowPlaying::init()
{
    QVERIFY(writeSettings(ini()));
    QVERIFY(writeCatalogue({}));
}

void TestNowPlaying::playTone(MainWindow &window, IcyServer &server)
{
    server.setResponse(IcyServer::icyHeader(8192),
                       IcyServer::body(IcyServer::split(tone, 8192, {})));
    server.setPacing(2048, 20);
    window.playAddress(server.url(), QString(), false);
    QTRY_COMPARE_WITH_TIMEOUT(window.nowPlaying->state(), QStringLiteral("Playing"), 10000);
}

// An address opened by hand shows its host until the station names itself; then the area,
// the status bar and the window title use the station's own name.
void TestNowPlaying::addressGoesByTheStationsOwnName()
{
    MainWindow window;
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192),
                       IcyServer::body(IcyServer::split(tone, 8192, {})));
    server.setPacing(2048, 20);
    window.playAddress(server.url(), QString(), false);
    QCOMPARE(window.nowPlaying->station(), QStringLiteral("127.0.0.1"));
    QTRY_COMPARE_WITH_TIMEOUT(window.nowPlaying->station(), QStringLiteral("Test Station"), 10000);
    QCOMPARE(window.nowPlaying->state(), QStringLiteral("Playing"));
    QVERIFY(!window.nowPlaying->failed());
    QCOMPARE(window.windowTitle(), QStringLiteral("Test Station \u2014 Tunecatch"));
    EngineFixture::announce(window, QStringLiteral("Band - Song"));
    QCOMPARE(window.nowPlaying->title(), QStringLiteral("Band - Song"));
    QCOMPARE(window.windowTitle(),
             QStringLiteral("Band - Song \u2014 Test Station \u2014 Tunecatch"));
    QCOMPARE(window.stationLabel->text(), QStringLiteral("Test Station"));
}

void TestNowPlaying::failureLeavesNoStaleTitle_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QByteArray>("header"); // empty: nothing listens on the port
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("station"); // the station's own name, when it gave one
    QTest::newRow("nothing listens") << "" << QByteArray() << "Can't connect"
                                     << "Failing";
    QTest::newRow("AAC turned off")
        << "PlayAac=false\n"
        << IcyServer::icyHeader(8192, "audio/aac")
        << "Refused: This station sends AAC. To play it, turn on \"Play AAC and HLS stations\" "
           "in the options."
        << "Test Station";
    QTest::newRow("web servers turned off")
        << "PlayHttpStations=false\n"
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\nicy-metaint:8192\r\n\r\n")
        << "Refused: This station answers as a web server. To play it, turn on \"Play stations "
           "that answer as web servers (Icecast)\" in the options."
        << "Failing";
}

// A station that cannot be reached or is refused after another one played: the area says so
// in words, and neither it, the window title nor the strip's caption keep the old title.
void TestNowPlaying::failureLeavesNoStaleTitle()
{
    QFETCH(QString, options);
    QFETCH(QByteArray, header);
    QFETCH(QString, state);
    QFETCH(QString, station);
    QVERIFY(writeSettings(ini(options)));
    MainWindow window;
    QCOMPARE(window.settings.playAac, !options.contains("PlayAac=false"));
    IcyServer playing;
    playTone(window, playing);
    EngineFixture::announce(window, QStringLiteral("Old - Song"));
    QTRY_COMPARE_WITH_TIMEOUT(window.coverFlow->captionText(), QStringLiteral("Old - Song"), 5000);

    QString address;
    IcyServer refusing;
    if (header.isEmpty()) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        address = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    } else {
        refusing.setResponse(header, IcyServer::body(IcyServer::split(tone, 8192, {})));
        address = refusing.url();
    }
    window.playAddress(address, QStringLiteral("Failing"), false);
    QTRY_COMPARE_WITH_TIMEOUT(window.nowPlaying->state(), state, 10000);
    QVERIFY(window.nowPlaying->failed());
    QCOMPARE(window.nowPlaying->station(), station);
    QVERIFY(window.nowPlaying->title().isEmpty());
    QCOMPARE(window.nowPlaying->mark(), NowPlaying::Mark::None);
    QVERIFY(window.coverFlow->captionText().isEmpty());
    QCOMPARE(window.windowTitle(), station + QStringLiteral(" \u2014 Tunecatch"));
    // The next station's first song has its caption again.
    playTone(window, playing);
    QVERIFY(!window.nowPlaying->failed());
    EngineFixture::announce(window, QStringLiteral("New - Song"));
    QTRY_COMPARE_WITH_TIMEOUT(window.coverFlow->captionText(), QStringLiteral("New - Song"), 5000);
}

// A click on an older slide shows its title; a new song brings the strip back to the newest.
void TestNowPlaying::captionFollowsTheMiddleSlide()
{
    // Songs shorter than the minimum take their slides with them: here every song stays.
    QVERIFY(writeSettings(ini("SkipLength=0\n")));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    IcyServer server;
    playTone(window, server);
    for (const char *title : {"Song 1", "Song 2", "Song 3"})
        EngineFixture::announce(window, QString::fromLatin1(title));
    CoverFlow *strip = window.coverFlow;
    QTRY_COMPARE_WITH_TIMEOUT(strip->centerIndex(), 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(strip->captionText(), QStringLiteral("Song 3"), 5000);

    const QPoint left(10, strip->height() / 2);
    QTest::mouseClick(strip, Qt::LeftButton, {}, left);
    QTRY_COMPARE_WITH_TIMEOUT(strip->centerIndex(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(strip->captionText(), QStringLiteral("Song 2"), 5000);
    QTest::mouseClick(strip, Qt::LeftButton, {}, left);
    QTRY_COMPARE_WITH_TIMEOUT(strip->centerIndex(), 0, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(strip->captionText(), QStringLiteral("Song 1"), 5000);
    // The area names the song playing, whatever slide the strip shows.
    QCOMPARE(window.nowPlaying->title(), QStringLiteral("Song 3"));

    EngineFixture::announce(window, QStringLiteral("Song 4"));
    QTRY_COMPARE_WITH_TIMEOUT(strip->centerIndex(), 3, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(strip->captionText(), QStringLiteral("Song 4"), 5000);
}

void TestNowPlaying::songMark_data()
{
    QTest::addColumn<bool>("autoRecord");
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("stationGoes");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing kept") << false << false << false << int(NowPlaying::Mark::None) << "";
    QTest::newRow("auto record") << true << false << false << int(NowPlaying::Mark::Recording)
                                 << "\u25cf Recording";
    QTest::newRow("save current song")
        << false << true << false << int(NowPlaying::Mark::Saved) << "Saved \u2713";
    QTest::newRow("auto record, the station goes too soon")
        << true << false << true << int(NowPlaying::Mark::TooShort) << "Too short, not kept";
}

// What becomes of the song playing, said where the song is shown: recorded by Auto Record,
// kept by Save current song, or dropped as shorter than the minimum length when it ended (the
// station went away and reconnecting gave up).
void TestNowPlaying::songMark()
{
    QFETCH(bool, autoRecord);
    QFETCH(bool, save);
    QFETCH(bool, stationGoes);
    QFETCH(int, mark);
    QFETCH(QString, text);
    QVERIFY(writeSettings(ini(autoRecord ? "AutoRecord=true\n" : "", stationGoes)));
    MainWindow window;
    auto server = std::make_unique<IcyServer>();
    playTone(window, *server);
    EngineFixture::announce(window, QStringLiteral("Band - Song"));
    if (save)
        window.saveCurrentAct->trigger();
    if (stationGoes)
        server.reset();
    QTRY_COMPARE_WITH_TIMEOUT(int(window.nowPlaying->mark()), mark, 5000);
    QCOMPARE(window.nowPlaying->markText(), text);
}

// The sleep timer's time left ticks in the area, and goes with the timer.
void TestNowPlaying::sleepCountdown()
{
    MainWindow window;
    window.sleepMinuteMs = 3000;
    QVERIFY(window.nowPlaying->sleepText().isEmpty());
    window.setSleepTimer(15);
    QCOMPARE(window.nowPlaying->sleepText(), QStringLiteral("Sleep in 0:45"));
    // It counts down, a second at a time.
    const auto secondsLeft = [&] {
        const QStringList parts =
            window.nowPlaying->sleepText().section(QLatin1Char(' '), -1).split(QLatin1Char(':'));
        return parts.size() == 2 ? parts[0].toInt() * 60 + parts[1].toInt() : -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(secondsLeft() < 45 && secondsLeft() > 0, 5000);
    window.setSleepTimer(0);
    QVERIFY(window.nowPlaying->sleepText().isEmpty());
}

// A name too long for the area is cut with an ellipsis and shown whole as the tool tip; one
// that fits has no tool tip.
void TestNowPlaying::longNamesElideWithTip()
{
    NowPlaying area;
    area.resize(300, 80);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    auto *label = area.findChild<QLabel *>(QStringLiteral("nowPlayingStation"));
    QVERIFY(label);
    const QString longName = QStringLiteral("The Very Long Name Of A Station That Plays Only "
                                            "The Finest Music Of Four Decades, Day And Night");
    area.setStation(longName);
    QCOMPARE(area.station(), longName);
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    QCOMPARE(label->toolTip(), longName);
    area.setStation(QStringLiteral("Short"));
    QCOMPARE(label->text(), QStringLiteral("Short"));
    QVERIFY(label->toolTip().isEmpty());
}

// Behind live (paused or moved back), the media controls name the song heard with its own
// cover, and a cover found meanwhile for the song received does not replace it.
void TestNowPlaying::behindLiveTheDesktopShowsTheSongHeard()
{
    MainWindow window;
    AudioEngine *engine = window.audioEngine();
    const auto art = [&] {
        return window.mpris->metadata().value(QStringLiteral("mpris:artUrl")).toString();
    };
    const QString coverA = QStringLiteral("/covers/A - One.jpg");
    const QString coverB = QStringLiteral("/covers/B - Two.jpg");
    window.playerTitle = QStringLiteral("A - One");
    window.currentCoverFound(coverA);
    window.playerTitle = QStringLiteral("B - Two");
    window.mpris->setTrack(window.playerTitle, QStringLiteral("Demo FM"));
    window.currentCoverFound(coverB);
    QCOMPARE(art(), QUrl::fromLocalFile(coverB).toString());

    emit engine->behindLiveChanged(40, 100);
    emit engine->heardTitleChanged(QStringLiteral("A - One"), QUrl(), 0);
    QCOMPARE(window.mpris->metadata().value(QStringLiteral("xesam:title")).toString(),
             QStringLiteral("One"));
    QCOMPARE(art(), QUrl::fromLocalFile(coverA).toString());

    window.playerTitle = QStringLiteral("C - Three");
    window.currentCoverFound(QStringLiteral("/covers/C - Three.jpg"));
    QCOMPARE(art(), QUrl::fromLocalFile(coverA).toString());
}

QTEST_MAIN(TestNowPlaying)
#include "tst_nowplaying.moc"
