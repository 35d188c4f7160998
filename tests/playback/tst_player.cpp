// The player on its own: a loopback station (the scripted server) and the sound server's
// null sink, no window.
#include "playback/player.h"
#include "tests/support/icyserver.h"
#include "tests/support/testmedia.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void firstRunOpensOutputInDecodedFormat();
    void formatChangeReopensOutput();
    void stopWhileResolvingDeletesTheStream();
    void deletingThePlayerDeletesItsStream();
    void noOutputBeforeAFormatIsKnown();
    void refusedFormatAsksForRetuneThenGivesUp();
    void toneReachesTheSoundDevice();

private:
    static QByteArray mp3Stream(const QByteArray &mp3, int metaInt = 8192)
    {
        // No title: the player does not care about titles, the stream only passes them on.
        return IcyServer::body(IcyServer::split(mp3, metaInt, {}));
    }
    static bool haveOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }
};

// Decoded seconds the player reported.
struct SecondsCounter
{
    explicit SecondsCounter(Player &player)
    {
        QObject::connect(&player, &Player::decoded, &player, [this](double s) { total += s; });
    }
    double total = 0;
};

void TestPlayer::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(!TestMedia::toneMp3(440, 3).isEmpty());
}

void TestPlayer::firstRunOpensOutputInDecodedFormat()
{
    if (!haveOutput())
        QSKIP("no audio output device");
    const QByteArray mp3 = TestMedia::toneMp3(440, 3);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    QSignalSpy sent(&server, &IcyServer::finishedSending);
    Player player;
    SecondsCounter seconds(player);
    QByteArray recorded;
    connect(&player, &Player::audioRun, this,
            [&](const char *data, qint64 len) { recorded.append(data, len); });
    player.startStream(server.url());
    QVERIFY(sent.wait(10000));
    QTRY_VERIFY_WITH_TIMEOUT(seconds.total > 2.4, 10000);
    QVERIFY(player.sink());
    QCOMPARE(player.outputFormat().sampleRate(), 44100);
    QCOMPARE(player.outputFormat().channelCount(), 2);
    QCOMPARE(player.outputFormat().sampleFormat(), QAudioFormat::Int16);
    QCOMPARE(player.sink()->format(), player.outputFormat());
    // Every whole interval that went out, at 16000 bytes a second; 176400 bytes of PCM make
    // one second.
    const qsizetype whole = mp3.size() / 8192 * 8192;
    const double sentSeconds = double(whole) / 16000.0;
    QVERIFY2(seconds.total <= sentSeconds + 0.1 && seconds.total >= sentSeconds - 0.2,
             qPrintable(QString::number(seconds.total)));
    // The runs handed on are the station's bytes without the metadata.
    QCOMPARE(recorded, mp3.left(whole));
}

void TestPlayer::formatChangeReopensOutput()
{
    if (!haveOutput())
        QSKIP("no audio output device");
    // Stereo at 44.1 kHz, then mono at 22.05 kHz, in one stream.
    const QByteArray mp3 = TestMedia::toneMp3(440, 2) + TestMedia::toneMp3(330, 2, 22050, 1);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(4096), mp3Stream(mp3, 4096));
    server.setPacing(1024, 20);
    Player player;
    player.startStream(server.url());
    QTRY_VERIFY_WITH_TIMEOUT(player.sink() != nullptr, 10000);
    QCOMPARE(player.outputFormat().channelCount(), 2);
    QSignalSpy firstClosed(player.sink(), &QObject::destroyed);
    QTRY_VERIFY_WITH_TIMEOUT(player.sink() && player.outputFormat().channelCount() == 1, 10000);
    QCOMPARE(firstClosed.count(), 1);
    QCOMPARE(player.outputFormat().sampleRate(), 22050);
    QCOMPARE(player.sink()->format().channelCount(), 1);
}

void TestPlayer::stopWhileResolvingDeletesTheStream()
{
    Player player;
    QSignalSpy active(&player, &Player::activeChanged);
    QSignalSpy states(&player, &Player::stateChanged);
    player.startStream("http://localhost:9/");
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<ShoutCastStream::State>(), ShoutCastStream::Resolving);
    QPointer<ShoutCastStream> stream = player.currentStream();
    QVERIFY(stream);
    player.stopStream();
    QVERIFY(player.currentStream() == nullptr);
    QVERIFY(!player.isActive());
    QCOMPARE(active.count(), 2);
    QCOMPARE(active.at(0).at(0).toBool(), true);
    QCOMPARE(active.at(1).at(0).toBool(), false);
    // The stream says nothing more once closed this early: the player reports the end itself,
    // once.
    QCOMPARE(states.count(), 2);
    QCOMPARE(states.at(1).at(0).value<ShoutCastStream::State>(), ShoutCastStream::Stopped);
    QTRY_VERIFY_WITH_TIMEOUT(stream.isNull(), 5000);
    QTest::qWait(200);
    QCOMPARE(states.count(), 2);
}

void TestPlayer::deletingThePlayerDeletesItsStream()
{
    const QByteArray mp3 = TestMedia::toneMp3(440, 3);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    server.setPacing(2048, 20);
    QPointer<ShoutCastStream> stream;
    {
        Player player;
        QSignalSpy runs(&player, &Player::audioRun);
        player.startStream(server.url());
        QTRY_VERIFY_WITH_TIMEOUT(runs.count() >= 1, 10000);
        stream = player.currentStream();
        QVERIFY(stream);
    }
    // The player deleted the stream itself, at once.
    QVERIFY(stream.isNull());
}

void TestPlayer::noOutputBeforeAFormatIsKnown()
{
    // Bytes in which the decoder finds no frame at all.
    QByteArray junk(8192 * 4, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char(i * 31 + 7);
    junk.replace(0, 3, "xyz");
    for (int i = 0; i < junk.size(); ++i)
        if (uchar(junk[i]) == 0xff)
            junk[i] = 0x7f;
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(junk));
    Player player;
    SecondsCounter seconds(player);
    QByteArray recorded;
    connect(&player, &Player::audioRun, this,
            [&](const char *data, qint64 len) { recorded.append(data, len); });
    player.startStream(server.url());
    QTRY_COMPARE_WITH_TIMEOUT(recorded.size(), junk.size(), 10000);
    QVERIFY(player.sink() == nullptr);
    QCOMPARE(seconds.total, 0.0);
    QVERIFY(player.isActive());
}

void TestPlayer::refusedFormatAsksForRetuneThenGivesUp()
{
    const QByteArray mp3 = TestMedia::toneMp3(440, 3);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    Player player;
    // A device that takes no format at all, as when there is no sound server.
    player.setAudioDevice(QAudioDevice());
    QSignalSpy retune(&player, &Player::retuneRequested);
    QSignalSpy gaveUp(&player, &Player::gaveUp);
    // The owner answers each retune request with the same address, as a tune-in would.
    connect(&player, &Player::retuneRequested, this, [&] {
        player.stopStream();
        player.startStream(server.url());
    });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("raw audio format not supported"));
    player.startStream(server.url());
    QTRY_COMPARE_WITH_TIMEOUT(gaveUp.count(), 1, 20000);
    QCOMPARE(retune.count(), Player::maxFormatRefusals - 1);
    QCOMPARE(server.connections, Player::maxFormatRefusals);
    QVERIFY(!player.isActive());
    QVERIFY(player.sink() == nullptr);

    // The owner's reset (the user's own choice) allows as many tries again.
    player.resetFormatRefusals();
    player.startStream(server.url());
    QTRY_COMPARE_WITH_TIMEOUT(gaveUp.count(), 2, 20000);
    QCOMPARE(server.connections, 2 * Player::maxFormatRefusals);
}

void TestPlayer::toneReachesTheSoundDevice()
{
    if (!haveOutput()) {
        if (qEnvironmentVariableIsSet("TUNECATCH_REQUIRE_AUDIO"))
            QFAIL("no audio output device, but the test run started a sound server");
        QSKIP("no audio output device (run through scripts/test.sh for a null sink)");
    }
    QTemporaryDir work;
    const QString capture = work.path() + "/capture.wav";
    QProcess recorder;
    recorder.start("parecord",
                   {"--latency-msec=20", "--device=nullsink.monitor", "--file-format=wav",
                    "--rate=44100", "--channels=2", "--format=s16le", capture});
    QVERIFY(recorder.waitForStarted(5000));
    // An idle null sink starts slowly; let the recorder settle first.
    QTest::qWait(2500);

    const QByteArray mp3 = TestMedia::toneMp3(440, 4);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    Player player;
    SecondsCounter seconds(player);
    player.startStream(server.url());
    QTRY_VERIFY_WITH_TIMEOUT(seconds.total > 3.0, 10000);
    // Let the sink play what was decoded.
    QTest::qWait(4500);
    recorder.terminate();
    QVERIFY(recorder.waitForFinished(5000));

    const TestMedia::ToneStats stats = TestMedia::measureWav(capture);
    QVERIFY2(stats.rms > 0.2, qPrintable(QStringLiteral("RMS %1").arg(stats.rms)));
    QVERIFY2(stats.frequency > 430 && stats.frequency < 450,
             qPrintable(QStringLiteral("frequency %1").arg(stats.frequency)));
}

QTEST_MAIN(TestPlayer)
#include "tst_player.moc"
