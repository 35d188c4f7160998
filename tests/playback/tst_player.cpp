// The player on its own: a loopback station (the scripted server) and the sound server's
// null sink, no window.
#include "playback/audiooutput.h"
#include "playback/player.h"
#include "stream/hlsstream.h"
#include "tests/support/icyserver.h"
#include "tests/support/nginxserver.h"
#include "tests/support/soundoutput.h"
#include "tests/support/testmedia.h"

#include <QAudioSink>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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
    void aacStationFollowsTheOption_data();
    void aacStationFollowsTheOption();
    void hlsStationFollowsTheOption_data();
    void hlsStationFollowsTheOption();
    void soundComesBackAfterTheQueueRanDry();
    void outputAsksRarely();

    void fastStationIsHeldBack();
    void fastStationPlaysInFullAndInOrder();
    void bigRunIsDecodedInFull_data();
    void bigRunIsDecodedInFull();
    void stopDropsWhatIsBuffered();
    void runOfAnOldStreamIsDropped();
    void playAgainHandsOnTheFirstInterval_data();
    void playAgainHandsOnTheFirstInterval();
    void webServerAnswersFollowTheOption_data();
    void webServerAnswersFollowTheOption();

    void reconnectContinuesTheSong();
    void stalledStationIsReconnected();
    void reconnectGivesUp_data();
    void reconnectGivesUp();
    void notRetried_data();
    void notRetried();
    void waitIsCancelled_data();
    void waitIsCancelled();
    void cleanupTestCase();

private:
    // A live HLS station (ffmpeg writing into nginx's folder), made by the first test that needs
    // it.
    std::unique_ptr<NginxServer> hlsServer;
    QProcess hlsEncoder;

    static QByteArray mp3Stream(const QByteArray &mp3, int metaInt = 8192)
    {
        // No title: the player does not care about titles, the stream only passes them on.
        return IcyServer::body(IcyServer::split(mp3, metaInt, {}));
    }
};

// Decoded seconds the player reported.
struct SecondsCounter {
    explicit SecondsCounter(Player &player)
    {
        QObject::connect(&player, &Player::decoded, &player, [this](double s) { total += s; });
    }
    double total = 0;
};

// Everything a player reports, and how full its queue ever got.
struct Listener {
    explicit Listener(Player &p) : player(p)
    {
        QObject::connect(&player, &Player::audioRun, &player,
                         [this](const QByteArray &run) { bytes.append(run); });
        QObject::connect(&player, &Player::titleChanged, &player,
                         [this](const QString &title) { titles.append(title); });
        QObject::connect(&player, &Player::stateChanged, &player,
                         [this](StationStream::State state) { states.append(state); });
        QObject::connect(&player, &Player::decoded, &player, [this](double s) {
            seconds += s;
            sample();
        });
        QObject::connect(&player, &Player::reconnecting, &player,
                         [this] { statesAtReconnect.append(states.size()); });
        QObject::connect(&sampler, &QTimer::timeout, &player, [this] { sample(); });
        sampler.start(5);
    }
    void sample()
    {
        maxQueue = qMax(maxQueue, player.queuedBytes());
        if (player.currentStream() && player.currentStream()->isReadingPaused())
            sawHeld = true;
    }
    // States reported since the first reconnect, other than playing ones.
    QList<StationStream::State> statesSinceDrop() const
    {
        QList<StationStream::State> out;
        for (qsizetype i = statesAtReconnect.value(0, states.size()); i < states.size(); ++i)
            if (states[i] != StationStream::Playing && states[i] != StationStream::ReadingAudio &&
                states[i] != StationStream::ReadingMetadata)
                out.append(states[i]);
        return out;
    }

    Player &player;
    QTimer sampler;
    QByteArray bytes;
    QStringList titles;
    QList<StationStream::State> states;
    QList<qsizetype> statesAtReconnect;
    double seconds = 0;
    qint64 maxQueue = 0;
    bool sawHeld = false;
};

// The null sink's monitor recorded to a WAV file for as long as the test plays.
struct MonitorRecording {
    bool start()
    {
        recorder.start("parecord",
                       {"--latency-msec=20", "--device=nullsink.monitor", "--file-format=wav",
                        "--rate=44100", "--channels=2", "--format=s16le", path()});
        if (!recorder.waitForStarted(5000))
            return false;
        // An idle null sink starts slowly: the capture runs once it delivers.
        return QTest::qWaitFor([this] { return captured().seconds >= 0.5; }, 10000);
    }
    // What the capture holds so far: its length, and the stretch from the first to the last
    // frame of sound in it (seconds from the capture's start).
    struct Captured {
        double seconds = 0;
        double firstSound = -1;
        double lastSound = -1;
        double silenceAtEnd() const { return lastSound < 0 ? seconds : seconds - lastSound; }
    };
    // Sound over more than minSpan seconds has come out, and then quiet for quietAfter.
    bool soundedThenQuiet(double minSpan, double quietAfter) const
    {
        const Captured c = captured();
        return c.firstSound >= 0 && c.lastSound - c.firstSound > minSpan &&
               c.silenceAtEnd() > quietAfter;
    }
    Captured captured() const
    {
        QFile file(path());
        Captured out;
        if (!file.open(QIODevice::ReadOnly) || file.size() <= 44)
            return out;
        // 16-bit stereo behind a 44-byte header; the header's sizes are written at the end.
        const QByteArray data = file.readAll().mid(44);
        const auto *frames = reinterpret_cast<const qint16 *>(data.constData());
        const qsizetype count = data.size() / 4;
        for (qsizetype i = 0; i < count; ++i) {
            if (qAbs(int(frames[2 * i])) > 328) {
                if (out.firstSound < 0)
                    out.firstSound = double(i) / 44100.0;
                out.lastSound = double(i) / 44100.0;
            }
        }
        out.seconds = double(count) / 44100.0;
        return out;
    }
    bool stop()
    {
        recorder.terminate();
        return recorder.waitForFinished(5000);
    }
    QString path() const { return work.path() + "/capture.wav"; }

    QTemporaryDir work;
    QProcess recorder;
};

// A loopback port nothing listens on.
static quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void TestPlayer::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(!TestMedia::toneMp3(440, 3).isEmpty());
}

void TestPlayer::firstRunOpensOutputInDecodedFormat()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    const QByteArray mp3 = TestMedia::toneMp3(440, 3);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    QSignalSpy sent(&server, &IcyServer::finishedSending);
    Player player;
    SecondsCounter seconds(player);
    QByteArray recorded;
    connect(&player, &Player::audioRun, this, [&](const QByteArray &run) { recorded.append(run); });
    player.startStream(server.url());
    QVERIFY(sent.wait(10000));
    QTRY_VERIFY_WITH_TIMEOUT(seconds.total > 2.4, 10000);
    QVERIFY(player.output());
    QCOMPARE(player.outputFormat().sampleRate(), 44100);
    QCOMPARE(player.outputFormat().channelCount(), 2);
    QCOMPARE(player.outputFormat().sampleFormat(), QAudioFormat::Int16);
    QCOMPARE(player.output()->format(), player.outputFormat());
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
    SKIP_WITHOUT_SOUND_OUTPUT();
    // Stereo at 44.1 kHz, then mono at 22.05 kHz, in one stream.
    const QByteArray mp3 = TestMedia::toneMp3(440, 2) + TestMedia::toneMp3(330, 2, 22050, 1);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(4096), mp3Stream(mp3, 4096));
    server.setPacing(1024, 20);
    Player player;
    player.startStream(server.url());
    QTRY_VERIFY_WITH_TIMEOUT(player.output() != nullptr, 10000);
    QCOMPARE(player.outputFormat().channelCount(), 2);
    QSignalSpy firstClosed(player.output(), &QObject::destroyed);
    QTRY_VERIFY_WITH_TIMEOUT(player.output() && player.outputFormat().channelCount() == 1, 10000);
    QCOMPARE(firstClosed.count(), 1);
    QCOMPARE(player.outputFormat().sampleRate(), 22050);
    QCOMPARE(player.output()->format().channelCount(), 1);
}

void TestPlayer::stopWhileResolvingDeletesTheStream()
{
    ManualClock clock;
    Player player(nullptr, &clock);
    QSignalSpy active(&player, &Player::activeChanged);
    QSignalSpy states(&player, &Player::stateChanged);
    player.startStream("http://localhost:9/");
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<StationStream::State>(), StationStream::Resolving);
    QPointer<StationStream> stream = player.currentStream();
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
    QCOMPARE(states.at(1).at(0).value<StationStream::State>(), StationStream::Stopped);
    QTRY_VERIFY_WITH_TIMEOUT(stream.isNull(), 5000);
    // No wait or watch is left to bring anything more.
    QCOMPARE(clock.activeTimers(), 0);
    clock.advance(60000);
    QCoreApplication::processEvents();
    QCOMPARE(states.count(), 2);
    QVERIFY(!player.isActive());
}

void TestPlayer::deletingThePlayerDeletesItsStream()
{
    const QByteArray mp3 = TestMedia::toneMp3(440, 3);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    server.setPacing(2048, 20);
    QPointer<StationStream> stream;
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
    connect(&player, &Player::audioRun, this, [&](const QByteArray &run) { recorded.append(run); });
    player.startStream(server.url());
    QTRY_COMPARE_WITH_TIMEOUT(recorded.size(), junk.size(), 10000);
    QVERIFY(player.output() == nullptr);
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
    QVERIFY(player.output() == nullptr);

    // The owner's reset (the user's own choice) allows as many tries again.
    player.resetFormatRefusals();
    player.startStream(server.url());
    QTRY_COMPARE_WITH_TIMEOUT(gaveUp.count(), 2, 20000);
    QCOMPARE(server.connections, 2 * Player::maxFormatRefusals);
}

void TestPlayer::toneReachesTheSoundDevice()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    MonitorRecording recording;
    QVERIFY(recording.start());

    const QByteArray mp3 = TestMedia::toneMp3(440, 4);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    Player player;
    SecondsCounter seconds(player);
    player.startStream(server.url());
    QTRY_VERIFY_WITH_TIMEOUT(seconds.total > 3.0, 10000);
    // The sink plays what was decoded, and goes quiet after it.
    QTRY_VERIFY_WITH_TIMEOUT(recording.soundedThenQuiet(0, 0.3), 30000);
    QVERIFY(recording.stop());

    const TestMedia::ToneStats stats = TestMedia::measureWav(recording.path());
    QVERIFY2(stats.rms > 0.2, qPrintable(QStringLiteral("RMS %1").arg(stats.rms)));
    QVERIFY2(stats.frequency > 430 && stats.frequency < 450,
             qPrintable(QStringLiteral("frequency %1").arg(stats.frequency)));
}

// An AAC station plays (and its runs go on exactly as sent) only with the option on; off, it
// is refused with a word about the option. Under a generic or missing content type the bytes
// decide: ADTS frames play as AAC, anything else is refused as before.
void TestPlayer::aacStationFollowsTheOption_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<bool>("adts");
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("plays");
    QTest::addColumn<bool>("namesOption");
    QTest::newRow("aacp, option on") << QByteArray("audio/aacp") << true << true << true << false;
    QTest::newRow("aacp, option off") << QByteArray("audio/aacp") << true << false << false << true;
    QTest::newRow("octet-stream of ADTS, option on")
        << QByteArray("application/octet-stream") << true << true << true << false;
    QTest::newRow("no type, ADTS, option on") << QByteArray() << true << true << true << false;
    QTest::newRow("octet-stream of ADTS, option off")
        << QByteArray("application/octet-stream") << true << false << false << false;
    QTest::newRow("octet-stream of MP3, option on")
        << QByteArray("application/octet-stream") << false << true << false << false;
}

void TestPlayer::aacStationFollowsTheOption()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    QFETCH(QByteArray, contentType);
    QFETCH(bool, adts);
    QFETCH(bool, option);
    QFETCH(bool, plays);
    QFETCH(bool, namesOption);
    const QByteArray audio = adts ? TestMedia::toneAac(440, 4) : TestMedia::toneMp3(440, 4);
    QVERIFY(!audio.isEmpty());
    IcyServer server;
    QByteArray header = IcyServer::icyHeader(8192, contentType);
    if (contentType.isEmpty())
        header.replace("content-type:\r\n", "");
    server.setResponse(header, mp3Stream(audio));
    Player player;
    player.setAcceptAac(option);
    player.setReconnect(false);
    Listener heard(player);
    QSignalSpy codecs(&player, &Player::codecChanged);
    QSignalSpy problems(&player, &Player::problem);
    player.startStream(server.url());
    if (!plays) {
        QTRY_VERIFY_WITH_TIMEOUT(!player.isActive(), 10000);
        QVERIFY(heard.bytes.isEmpty());
        QCOMPARE(problems.size(), namesOption ? 1 : 0);
        if (namesOption)
            QVERIFY(problems.first().first().toString().contains("Play AAC and HLS stations"));
        QVERIFY(codecs.isEmpty());
        return;
    }
    const qsizetype whole = audio.size() / 8192 * 8192;
    QTRY_COMPARE_WITH_TIMEOUT(heard.bytes.size(), whole, 10000);
    QVERIFY(heard.bytes == audio.left(whole));
    QCOMPARE(codecs.size(), 1);
    QCOMPARE(codecs.first().first().value<Codec>(), Codec::Aac);
    QTRY_VERIFY_WITH_TIMEOUT(player.output() != nullptr, 10000);
    QCOMPARE(player.outputFormat().sampleRate(), 44100);
    QCOMPARE(player.outputFormat().channelCount(), 2);
    // Every whole interval decoded: 128 kbps makes 16,000 bytes a second.
    QTRY_VERIFY_WITH_TIMEOUT(heard.seconds > double(whole) / 16000.0 - 0.3, 10000);
}

// An HLS station plays through the HLS reader, named by its address or by its answer (a
// playlist served at an address without .m3u8), as AAC; with the option off it is refused
// with a word about the option.
void TestPlayer::cleanupTestCase()
{
    if (hlsEncoder.state() != QProcess::NotRunning) {
        hlsEncoder.kill();
        hlsEncoder.waitForFinished(5000);
    }
}

void TestPlayer::hlsStationFollowsTheOption_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("option");
    QTest::newRow("playlist address") << "live/index.m3u8" << true;
    QTest::newRow("playlist answer") << "live/radio" << true;
    QTest::newRow("playlist address, option off") << "live/index.m3u8" << false;
    QTest::newRow("playlist answer, option off") << "live/radio" << false;
}

void TestPlayer::hlsStationFollowsTheOption()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    QFETCH(QString, path);
    QFETCH(bool, option);
    if (!hlsServer) {
        hlsServer = std::make_unique<NginxServer>();
        const QString live = hlsServer->root() + QStringLiteral("/live");
        QDir().mkpath(live);
        const QString directives =
            QStringLiteral("    location ~ \\.m3u8$ { types { } default_type "
                           "application/vnd.apple.mpegurl; add_header Cache-Control no-cache; }\n"
                           "    location = /live/radio { types { } default_type "
                           "application/vnd.apple.mpegurl; alias %1/index.m3u8; }\n")
                .arg(live);
        QVERIFY2(hlsServer->start(directives), qPrintable(hlsServer->errorText()));
        QVERIFY(TestMedia::startLiveHls(&hlsEncoder, live, 440));
        QVERIFY(TestMedia::waitForLiveHls(live, 3));
    }
    Player player;
    player.setAcceptAac(option);
    player.setReconnect(false);
    Listener heard(player);
    QSignalSpy codecs(&player, &Player::codecChanged);
    QSignalSpy problems(&player, &Player::problem);
    player.startStream(hlsServer->url() + u'/' + path);
    if (!option) {
        QTRY_VERIFY_WITH_TIMEOUT(!player.isActive(), 10000);
        QVERIFY(heard.bytes.isEmpty());
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().first().toString().contains("HLS stream"));
        QVERIFY(problems.first().first().toString().contains("Play AAC and HLS stations"));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(heard.seconds > 2.0, 20000);
    QVERIFY(qobject_cast<HlsStream *>(player.currentStream()));
    QCOMPARE(codecs.size(), 1);
    QCOMPARE(codecs.first().first().value<Codec>(), Codec::Aac);
    QVERIFY(problems.isEmpty());
    QCOMPARE(player.outputFormat().sampleRate(), 44100);
    // The runs are the segments' AAC as ADTS frames: the recorder's bytes.
    QVERIFY(heard.bytes.size() > 1000);
    QCOMPARE(uchar(heard.bytes.at(0)), uchar(0xFF));
    QCOMPARE(uchar(heard.bytes.at(1)) & 0xF6, 0xF0);
    player.stopStream();
    QVERIFY(!player.isActive());
}

// The station goes quiet long enough for the queue and the sink's buffer to run empty, then
// sends again: the sink starts over once the new audio arrives (the sound server waits for a
// full buffer after running empty, and the player must give it one).
void TestPlayer::soundComesBackAfterTheQueueRanDry()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    MonitorRecording recording;
    QVERIFY(recording.start());

    // 2 s, a pause, then 4 s more of the same tone, in the intervals of one stream.
    const QList<IcyServer::Interval> intervals =
        IcyServer::split(TestMedia::toneMp3(440, 6), 8000, {});
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8000), IcyServer::body(intervals.mid(0, 4)));
    Player player;
    player.setReconnect(false);
    SecondsCounter seconds(player);
    player.startStream(server.url());
    QTRY_VERIFY_WITH_TIMEOUT(seconds.total > 1.5, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(player.output() && player.queuedBytes() == 0, 10000);
    // The sound server's buffers run empty too: the sink goes quiet.
    QTRY_VERIFY_WITH_TIMEOUT(recording.soundedThenQuiet(0, 0.5), 30000);
    server.sendAlso(IcyServer::body(intervals.mid(4)));
    QTRY_VERIFY_WITH_TIMEOUT(seconds.total > 5.5, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(player.queuedBytes() == 0, 10000);
    // All of it heard: more than the 2 s before the pause, and quiet again after it.
    QTRY_VERIFY_WITH_TIMEOUT(recording.soundedThenQuiet(5.0, 0.3), 30000);
    QVERIFY(player.isActive());
    QVERIFY(recording.stop());

    // First sound to last: the 2 s, the pause (at least the 0.5 s of silence waited for) and
    // the 4 s after it.
    const TestMedia::ToneStats stats = TestMedia::measureWav(recording.path());
    QVERIFY2(stats.seconds > 6.4, qPrintable(QStringLiteral("sound for %1 s").arg(stats.seconds)));
    QVERIFY2(stats.frequency > 430 && stats.frequency < 450,
             qPrintable(QStringLiteral("frequency %1").arg(stats.frequency)));
}

// The output buffers seconds and asks for more only when a good part of it has played: the
// player's thread is not woken every few milliseconds to feed it.
void TestPlayer::outputAsksRarely()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    // A station far ahead of real time: the output is full, the player waits for room.
    const QByteArray mp3 = TestMedia::toneMp3(440, 20);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    Player player;
    SecondsCounter seconds(player);
    player.startStream(server.url());
    QTRY_VERIFY_WITH_TIMEOUT(player.output() && player.currentStream() &&
                                 player.currentStream()->isReadingPaused(),
                             10000);
    if (qstrcmp(player.output()->driverName(), "pulse") != 0)
        QSKIP("only the PulseAudio output says how often it asks");
    QSignalSpy asked(player.output(), &AudioOutput::wantsData);
    // Three seconds more decoded: as fast as the output plays them, three seconds of it.
    const double from = seconds.total;
    QTRY_VERIFY_WITH_TIMEOUT(seconds.total > from + 3.0, 10000);
    // A request for every 400 ms played makes about eight; a sink fed every 20 ms would ask
    // 150 times.
    QVERIFY2(asked.count() <= 16, qPrintable(QString::number(asked.count())));
    QVERIFY(asked.count() > 0);
}

// A station that sends far faster than real time: the queue stays bounded, the socket is no
// longer read (the server's sends stall), the stall watch stays quiet while reading is held,
// and reading goes on as the sink drains.
void TestPlayer::fastStationIsHeldBack()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    // Ten minutes: more than the loopback connection's kernel buffers take in.
    const QByteArray mp3 = TestMedia::toneMp3(440, 60).repeated(10);
    const QByteArray body = mp3Stream(mp3);
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), body);
    ManualClock clock;
    Player player(nullptr, &clock);
    player.setStallTimeout(300);
    Listener heard(player);
    player.startStream(server.url());
    QTRY_VERIFY_WITH_TIMEOUT(player.currentStream() && player.currentStream()->isReadingPaused(),
                             10000);
    // Longer than the stall timeout, all of it held: the quiet is the player's, not the
    // station's, and the stream stays.
    const QPointer<StationStream> held = player.currentStream();
    clock.advance(1500);
    QVERIFY(player.currentStream() == held.data());
    QVERIFY(!player.isReconnecting());
    const qint64 sentWhileHeld = server.bytesSent;
    const qsizetype heardWhileHeld = heard.bytes.size();
    QVERIFY2(sentWhileHeld < body.size() / 2,
             qPrintable(QStringLiteral("%1 of %2 bytes sent").arg(sentWhileHeld).arg(body.size())));
    QVERIFY(heardWhileHeld < mp3.size() / 4);
    QVERIFY(heard.bytes == mp3.left(heard.bytes.size()));
    QVERIFY2(
        heard.maxQueue <= player.queueLimit() + Player::decodeBufferSize,
        qPrintable(
            QStringLiteral("queue %1, limit %2").arg(heard.maxQueue).arg(player.queueLimit())));
    // Every run handed on is decoded but for what the decoder holds back (at most a run).
    const double heardSeconds = double(heardWhileHeld) / 16000.0;
    QVERIFY2(
        heard.seconds <= heardSeconds + 0.1 && heard.seconds >= heardSeconds - 0.7,
        qPrintable(QStringLiteral("%1 s decoded of %2 s").arg(heard.seconds).arg(heardSeconds)));
    QCOMPARE(server.connections, 1);

    // The sink drains and the station is read again, still within the bound.
    QTRY_VERIFY_WITH_TIMEOUT(heard.bytes.size() > heardWhileHeld + 32768, 10000);
    QVERIFY(server.bytesSent > sentWhileHeld);
    QVERIFY(heard.bytes == mp3.left(heard.bytes.size()));
    QVERIFY(heard.maxQueue <= player.queueLimit() + Player::decodeBufferSize);
    QCOMPARE(server.connections, 1);
    QVERIFY(heard.statesAtReconnect.isEmpty());
}

void TestPlayer::fastStationPlaysInFullAndInOrder()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    const QByteArray mp3 = TestMedia::toneMp3(440, 8);
    const qsizetype whole = mp3.size() / 8192 * 8192;
    IcyServer server;
    server.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    Player player;
    Listener heard(player);
    player.startStream(server.url());
    QTRY_COMPARE_WITH_TIMEOUT(heard.bytes.size(), whole, 20000);
    QVERIFY(heard.bytes == mp3.left(whole));
    QVERIFY(heard.sawHeld);
    const double seconds = double(whole) / 16000.0;
    QTRY_VERIFY_WITH_TIMEOUT(heard.seconds >= seconds - 0.1, 10000);
    QVERIFY2(heard.seconds <= seconds + 0.1, qPrintable(QString::number(heard.seconds)));
    QVERIFY2(
        heard.maxQueue <= player.queueLimit() + Player::decodeBufferSize,
        qPrintable(
            QStringLiteral("queue %1, limit %2").arg(heard.maxQueue).arg(player.queueLimit())));
}

// More audio in one run than one decoder call makes is still decoded, all of it.
void TestPlayer::bigRunIsDecodedInFull_data()
{
    QTest::addColumn<bool>("interleaved");
    QTest::newRow("one interval of 7 s") << true;
    QTest::newRow("no metadata interval") << false;
}

void TestPlayer::bigRunIsDecodedInFull()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    QFETCH(bool, interleaved);
    const QByteArray mp3 = TestMedia::toneMp3(440, 7);
    IcyServer server;
    if (interleaved)
        server.setResponse(IcyServer::icyHeader(int(mp3.size())), mp3Stream(mp3, int(mp3.size())));
    else
        server.setResponse(IcyServer::icyHeader(0), mp3);
    Player player;
    Listener heard(player);
    player.startStream(server.url());
    QTRY_COMPARE_WITH_TIMEOUT(heard.bytes.size(), mp3.size(), 10000);
    const double seconds = double(mp3.size()) / 16000.0;
    QTRY_VERIFY_WITH_TIMEOUT(heard.seconds >= seconds - 0.15, 15000);
    QVERIFY2(heard.seconds <= seconds + 0.1, qPrintable(QString::number(heard.seconds)));
    QVERIFY(heard.maxQueue <= player.queueLimit() + Player::decodeBufferSize);
}

// Stop drops the queue and the sink at once, and what the decoder held: the next station's
// first sound is its own.
void TestPlayer::stopDropsWhatIsBuffered()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    // Runs of 4 s: when the queue is full the decoder still holds most of one.
    IcyServer fast;
    fast.setResponse(IcyServer::icyHeader(64000), mp3Stream(TestMedia::toneMp3(440, 60), 64000));
    Player player;
    player.startStream(fast.url());
    QTRY_VERIFY_WITH_TIMEOUT(player.currentStream() && player.currentStream()->isReadingPaused(),
                             10000);
    // Part of what waits is already in the sound server's device buffer, where the stream's
    // count no longer sees it.
    QVERIFY2(
        player.queuedBytes() > player.queueLimit() / 4,
        qPrintable(QStringLiteral("%1 of %2").arg(player.queuedBytes()).arg(player.queueLimit())));
    QSignalSpy sinkGone(player.output(), &QObject::destroyed);
    player.stopStream();
    QCOMPARE(sinkGone.count(), 1);
    QVERIFY(player.output() == nullptr);
    QCOMPARE(player.queuedBytes(), qint64(0));

    IcyServer mono;
    mono.setResponse(IcyServer::icyHeader(4096),
                     mp3Stream(TestMedia::toneMp3(330, 2, 22050, 1), 4096));
    QAudioFormat first;
    connect(&player, &Player::decoded, this, [&] {
        if (!first.isValid())
            first = player.outputFormat();
    });
    player.startStream(mono.url());
    QTRY_VERIFY_WITH_TIMEOUT(first.isValid(), 10000);
    QCOMPARE(first.sampleRate(), 22050);
    QCOMPARE(first.channelCount(), 1);
}

// Play/Stop, then Play again: the new connection's audio before its first title is handed on
// right after the stopped station's last run, so the song cut by Stop goes on with it, and the
// title comes exactly after it. Whether the header and the first interval arrive in one read,
// and whether reading was held back when Stop came, makes no difference.
// A run that a stream no longer played still hands out belongs to no song of the new one.
void TestPlayer::runOfAnOldStreamIsDropped()
{
    const QByteArray mp3 = TestMedia::toneMp3(440, 4);
    IcyServer first, second;
    first.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    second.setResponse(IcyServer::icyHeader(8192), mp3Stream(mp3));
    first.setPacing(4096, 50);
    second.setPacing(4096, 50);
    Player player;
    Listener heard(player);
    player.startStream(first.url());
    QTRY_VERIFY_WITH_TIMEOUT(!heard.bytes.isEmpty(), 10000);
    QPointer<StationStream> old = player.currentStream();
    player.startStream(second.url());
    QVERIFY(old);
    const QByteArray before = heard.bytes;
    emit old->newFrame("old!", 4);
    QCOMPARE(heard.bytes, before);
}

void TestPlayer::playAgainHandsOnTheFirstInterval_data()
{
    QTest::addColumn<int>("firstRead");
    QTest::addColumn<bool>("heldAtStop");
    QTest::newRow("header apart, reading at stop") << 512 << false;
    QTest::newRow("header with the first interval, reading at stop") << 65536 << false;
    QTest::newRow("header apart, held at stop") << 512 << true;
    QTest::newRow("header with the first interval, held at stop") << 65536 << true;
}

void TestPlayer::playAgainHandsOnTheFirstInterval()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    QFETCH(int, firstRead);
    QFETCH(bool, heldAtStop);
    const int metaInt = 8192;
    // Held at stop: a minute sent at once fills the queue.
    const QByteArray first = TestMedia::toneMp3(440, heldAtStop ? 60 : 4);
    const QByteArray second = TestMedia::toneMp3(330, 3);
    IcyServer before;
    before.setResponse(IcyServer::icyHeader(metaInt),
                       IcyServer::body(IcyServer::split(first, metaInt, {{0, "Band - Song"}})));
    if (!heldAtStop)
        before.setPacing(2048, 10);
    IcyServer after;
    after.setResponse(IcyServer::icyHeader(metaInt),
                      IcyServer::body(IcyServer::split(second, metaInt, {{0, "Band - Next"}})));
    after.setPacing(firstRead, 10);
    Player player;
    Listener heard(player);
    QList<qsizetype> titleAt;
    connect(&player, &Player::titleChanged, this, [&] { titleAt.append(heard.bytes.size()); });
    player.startStream(before.url());
    if (heldAtStop)
        QTRY_VERIFY_WITH_TIMEOUT(
            player.currentStream() && player.currentStream()->isReadingPaused(), 10000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(heard.bytes.size() >= 3 * metaInt, 10000);
    player.stopStream();
    const qsizetype atStop = heard.bytes.size();
    QVERIFY(heard.bytes == first.left(atStop));
    QCOMPARE(atStop % metaInt, 0);

    player.startStream(after.url());
    QTRY_COMPARE_WITH_TIMEOUT(heard.titles, QStringList({"Band - Song", "Band - Next"}), 10000);
    QCOMPARE(titleAt.at(1), atStop + metaInt);
    QVERIFY(heard.bytes.mid(atStop) == second.left(heard.bytes.size() - atStop));
}

void TestPlayer::webServerAnswersFollowTheOption_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestPlayer::webServerAnswersFollowTheOption()
{
    QFETCH(bool, accept);
    const QByteArray mp3 = TestMedia::toneMp3(440, 1);
    IcyServer server;
    server.setResponse("HTTP/1.0 200 OK\r\ncontent-type:audio/mpeg\r\nicy-metaint:8192\r\n\r\n",
                       mp3Stream(mp3));
    Player player;
    player.setAcceptHttp(accept);
    Listener heard(player);
    QSignalSpy problem(&player, &Player::problem);
    player.startStream(server.url());
    if (accept) {
        QTRY_COMPARE_WITH_TIMEOUT(heard.bytes.size(), mp3.size() / 8192 * 8192, 10000);
        QCOMPARE(problem.count(), 0);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!player.isActive(), 10000);
        QCOMPARE(problem.count(), 1);
        QVERIFY(heard.bytes.isEmpty());
        QCOMPARE(heard.states.last(), StationStream::Stopped);
    }
}

// The station drops mid-song and answers again: every byte of both connections is handed on
// in order, the song's title is not announced again, the window hears only Playing, and the
// try goes to the address played from, not to the one that redirected there.
void TestPlayer::reconnectContinuesTheSong()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    const QByteArray mp3 = TestMedia::toneMp3(440, 4);
    const int metaInt = 8192;
    const qsizetype cut = 3 * metaInt;
    const qsizetype whole = mp3.size() / metaInt * metaInt;
    const QByteArray before = mp3.left(cut);
    const QByteArray after = mp3.mid(cut, whole - cut);
    IcyServer station;
    station.setPacing(2048, 10);
    station.setReplies(
        {{IcyServer::icyHeader(metaInt) +
              IcyServer::body(IcyServer::split(before, metaInt, {{0, "Band - Song"}})),
          true},
         {IcyServer::icyHeader(metaInt) +
              IcyServer::body(
                  IcyServer::split(after, metaInt, {{0, "Band - Song"}, {2, "Band - Next"}})),
          false}});
    IcyServer redirect;
    redirect.setResponse("HTTP/1.0 302 Found\r\nLocation: " + station.url().toLatin1() + "\r\n\r\n",
                         QByteArray());
    redirect.setCloseWhenDone(true);
    Player player;
    player.setReconnectBaseDelay(50);
    Listener heard(player);
    QSignalSpy reconnecting(&player, &Player::reconnecting);
    QSignalSpy gaveUp(&player, &Player::gaveUpReconnecting);
    player.startStream(redirect.url());
    QTRY_COMPARE_WITH_TIMEOUT(heard.bytes.size(), whole, 15000);
    QVERIFY(heard.bytes == mp3.left(whole));
    QCOMPARE(heard.titles, QStringList({"Band - Song", "Band - Next"}));
    QCOMPARE(reconnecting.count(), 1);
    QCOMPARE(gaveUp.count(), 0);
    QCOMPARE(station.connections, 2);
    QCOMPARE(redirect.connections, 1);
    QVERIFY(heard.statesSinceDrop().isEmpty());
    QVERIFY(heard.states.mid(heard.statesAtReconnect.value(0)).contains(StationStream::Playing));
    QVERIFY(player.isActive());
    QVERIFY(!player.isReconnecting());
}

// No byte for the stall timeout counts as a drop.
void TestPlayer::stalledStationIsReconnected()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    const QByteArray mp3 = TestMedia::toneMp3(440, 2);
    const int metaInt = 8192;
    const qsizetype whole = mp3.size() / metaInt * metaInt;
    const QByteArray before = mp3.left(2 * metaInt);
    const QByteArray after = mp3.mid(2 * metaInt, whole - 2 * metaInt);
    IcyServer station;
    station.setReplies({{IcyServer::icyHeader(metaInt) + mp3Stream(before), false},
                        {IcyServer::icyHeader(metaInt) + mp3Stream(after), false}});
    Player player;
    player.setStallTimeout(400);
    player.setReconnectBaseDelay(20);
    Listener heard(player);
    QSignalSpy reconnecting(&player, &Player::reconnecting);
    player.startStream(station.url());
    QTRY_COMPARE_WITH_TIMEOUT(heard.bytes.size(), whole, 10000);
    QVERIFY(heard.bytes == mp3.left(whole));
    QCOMPARE(reconnecting.count(), 1);
    QCOMPARE(station.connections, 2);
    QVERIFY(heard.statesSinceDrop().isEmpty());
}

// A station that stays down: five tries in a row without audio, then the player stops. A try
// that brings audio starts the count over.
void TestPlayer::reconnectGivesUp_data()
{
    const QByteArray oneRun =
        IcyServer::icyHeader(8192) + mp3Stream(TestMedia::toneMp3(440, 1).left(8192));
    QTest::addColumn<QList<IcyServer::Reply>>("tries");
    QTest::addColumn<int>("expectedTries");
    QTest::newRow("closed at once") << QList<IcyServer::Reply>{{QByteArray(), true}} << 5;
    QTest::newRow("not found") << QList<IcyServer::Reply>{{"ICY 404 Resource Not Available\r\n\r\n",
                                                           true}}
                               << 5;
    QTest::newRow("plays without audio")
        << QList<IcyServer::Reply>{{IcyServer::icyHeader(8192), true}} << 5;
    QTest::newRow("audio starts the count over") << QList<IcyServer::Reply>{{QByteArray(), true},
                                                                            {QByteArray(), true},
                                                                            {oneRun, true},
                                                                            {QByteArray(), true}}
                                                 << 8;
}

void TestPlayer::reconnectGivesUp()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    QFETCH(QList<IcyServer::Reply>, tries);
    QFETCH(int, expectedTries);
    IcyServer station;
    station.setReplies(
        QList<IcyServer::Reply>{
            {IcyServer::icyHeader(8192) + mp3Stream(TestMedia::toneMp3(440, 1)), true}} +
        tries);
    ManualClock clock;
    Player player(nullptr, &clock);
    player.setReconnectBaseDelay(10);
    Listener heard(player);
    QSignalSpy gaveUp(&player, &Player::gaveUpReconnecting);
    QSignalSpy active(&player, &Player::activeChanged);
    player.startStream(station.url());
    // Each wait ends when the clock passes it: longer than the longest of them.
    const qint64 longestWait = qint64(player.reconnectBaseDelay()) << Player::maxReconnectTries;
    for (int waits = 0; gaveUp.isEmpty() && waits <= 2 * expectedTries; ++waits) {
        QTRY_VERIFY_WITH_TIMEOUT(
            !gaveUp.isEmpty() || (player.isReconnecting() && !player.currentStream()), 10000);
        if (gaveUp.isEmpty())
            clock.advance(longestWait);
    }
    QCOMPARE(gaveUp.count(), 1);
    QCOMPARE(station.connections, 1 + expectedTries);
    QVERIFY(!player.isActive());
    QCOMPARE(heard.statesSinceDrop(), QList<StationStream::State>{StationStream::Stopped});
    QCOMPARE(heard.states.last(), StationStream::Stopped);
    // Stopped by the station, not by the owner.
    QCOMPARE(active.count(), 1);
    // No try is left to come.
    QCOMPARE(clock.activeTimers(), 0);
    clock.advance(60000);
    QVERIFY(!player.isActive());
    QCoreApplication::processEvents();
    QCOMPARE(station.connections, 1 + expectedTries);
}

// Stations that never played are not retried, and with the option off nothing is.
void TestPlayer::notRetried_data()
{
    const QByteArray body = mp3Stream(TestMedia::toneMp3(440, 1));
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("reconnect");
    QTest::addColumn<bool>("listening");
    QTest::newRow("refused") << QByteArray() << true << false;
    QTest::newRow("not found") << QByteArray("ICY 404 Resource Not Available\r\n\r\n") << true
                               << true;
    QTest::newRow("wrong content type")
        << IcyServer::icyHeader(8192, "text/html") + body << true << true;
    QTest::newRow("web-server answer refused")
        << QByteArray("HTTP/1.1 200 OK\r\ncontent-type:audio/mpeg\r\nicy-metaint:8192\r\n\r\n") +
               body
        << true << true;
    QTest::newRow("option off, drop mid-song")
        << IcyServer::icyHeader(8192) + body << false << true;
}

void TestPlayer::notRetried()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, reconnect);
    QFETCH(bool, listening);
    IcyServer station;
    station.setReplies({{reply, true}});
    const QString url =
        listening ? station.url() : QStringLiteral("http://127.0.0.1:%1/").arg(closedPort());
    ManualClock clock;
    Player player(nullptr, &clock);
    player.setReconnect(reconnect);
    player.setReconnectBaseDelay(5);
    Listener heard(player);
    QSignalSpy reconnecting(&player, &Player::reconnecting);
    player.startStream(url);
    QTRY_VERIFY_WITH_TIMEOUT(!player.isActive(), 10000);
    // Longer than all five waits together, and the stall watch.
    QCOMPARE(clock.activeTimers(), 0);
    clock.advance(60000);
    QCoreApplication::processEvents();
    QCOMPARE(station.connections, listening ? 1 : 0);
    QCOMPARE(reconnecting.count(), 0);
    QVERIFY(!player.isActive());
    QVERIFY(!heard.states.isEmpty());
    const StationStream::State last = heard.states.last();
    QVERIFY2(last == StationStream::Stopped || last == StationStream::ConnectFailed,
             qPrintable(QString::number(int(last))));
}

// Play/Stop or another station during the wait cancels it.
void TestPlayer::waitIsCancelled_data()
{
    QTest::addColumn<bool>("otherStation");
    QTest::newRow("Play/Stop") << false;
    QTest::newRow("another station") << true;
}

void TestPlayer::waitIsCancelled()
{
    QFETCH(bool, otherStation);
    IcyServer station;
    station.setReplies(
        {{IcyServer::icyHeader(8192) + mp3Stream(TestMedia::toneMp3(440, 1)), true}});
    IcyServer other;
    other.setResponse(IcyServer::icyHeader(8192), mp3Stream(TestMedia::toneMp3(330, 1)));
    ManualClock clock;
    Player player(nullptr, &clock);
    player.setReconnectBaseDelay(300);
    Listener heard(player);
    QSignalSpy reconnecting(&player, &Player::reconnecting);
    QSignalSpy active(&player, &Player::activeChanged);
    player.startStream(station.url());
    QVERIFY(reconnecting.wait(10000));
    QVERIFY(player.isActive());
    QVERIFY(player.isReconnecting());
    QVERIFY(player.currentStream() == nullptr);
    if (otherStation) {
        player.stopStream();
        player.startStream(other.url());
        QTRY_VERIFY_WITH_TIMEOUT(heard.bytes.size() > 0 && other.connections == 1, 10000);
    } else {
        player.stopStream();
        QVERIFY(!player.isActive());
        QCOMPARE(active.count(), 2);
        QCOMPARE(active.last().at(0).toBool(), false);
        QCOMPARE(heard.states.last(), StationStream::Stopped);
    }
    QVERIFY(!player.isReconnecting());
    // Well past the wait that was cancelled: no try of the first station comes.
    clock.advance(800);
    if (otherStation)
        QVERIFY(!player.currentStream() ||
                player.currentStream()->currentUrl() == QUrl(other.url()));
    else
        QVERIFY(!player.isActive());
    QCoreApplication::processEvents();
    QCOMPARE(station.connections, 1);
}

QTEST_MAIN(TestPlayer)
#include "tst_player.moc"
