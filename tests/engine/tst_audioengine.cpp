#include "engine/audioengine.h"
#include "engine/engineinspector.h"
#include "tests/support/icyserver.h"
#include "tests/support/testmedia.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <chrono>

// The audio engine's own rules: commands reach the engine's thread in the order they were
// given, the window's picture of what plays ignores reports older than the last command, and
// shutting down settles the songs, stops the recordings and leaves nothing running.
class TestAudioEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandsArriveInOrder();
    void reportsOlderThanACommandAreIgnored();
    void shutDownSettlesTheSongInProgress_data();
    void shutDownSettlesTheSongInProgress();
    void shutDownStopsRecordingsAndLeavesNothingRunning();
    void stopAllRecordings();
    void manualCutOffsetReachesRunningRecordings();
};

namespace
{

// A loopback port nothing listens on.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A station that sends a title and a few seconds of audio, then keeps the connection open.
void serveStation(IcyServer &server, const QByteArray &title)
{
    const QByteArray mp3 = TestMedia::toneMp3(440, 4);
    server.setReplies(
        {{IcyServer::icyHeader(8192) + IcyServer::body(IcyServer::split(mp3, 8192, {{0, title}})),
          false}});
}

bool reported(const QSignalSpy &states, StationStream::State state)
{
    for (const QList<QVariant> &args : states)
        if (args.at(0).value<StationStream::State>() == state)
            return true;
    return false;
}

// The last status reported for each recording.
struct RecordingWatch {
    explicit RecordingWatch(AudioEngine &engine)
    {
        QObject::connect(
            &engine, &AudioEngine::recordingChanged, &engine,
            [this](int id, const AudioEngine::RecordingStatus &status) { last[id] = status; });
    }
    QHash<int, AudioEngine::RecordingStatus> last;
};

StationRecording::Options recordingOptions(const QString &folder)
{
    StationRecording::Options options;
    options.musicFolder = folder;
    options.minimumSeconds = 1;
    return options;
}

} // namespace

void TestAudioEngine::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// Each command is carried out after the ones given before it, whichever it is.
void TestAudioEngine::commandsArriveInOrder()
{
    AudioEngine engine;
    const EngineInspector inspect(engine);
    for (int i = 1; i <= 50; ++i) {
        engine.setVolume(float(i) / 50.0f);
        engine.setAcceptHttp(i % 2 == 0);
        engine.setReconnectBaseDelay(i * 10);
        engine.setMinimumSeconds(i);
    }
    engine.setAcceptHttp(false);
    // Waited for: it runs after every command queued before it.
    engine.beginRecording();
    QCOMPARE(inspect.onPlayer([](Player &p) { return p.volume(); }), 1.0f);
    QCOMPARE(inspect.onPlayer([](Player &p) { return p.acceptsHttp(); }), false);
    QCOMPARE(inspect.onPlayer([](Player &p) { return p.reconnectBaseDelay(); }), 500);
    QCOMPARE(inspect.onRecorder([](SongRecorder &r) { return r.minimumLength(); }), 50);
}

// A station that fails at once reports the player inactive; when the user has chosen another
// station since, that report is older than the choice and the engine still counts as active.
void TestAudioEngine::reportsOlderThanACommandAreIgnored()
{
    IcyServer station;
    serveStation(station, "A - Song");
    AudioEngine engine;
    const EngineInspector inspect(engine);
    QSignalSpy states(&engine, &AudioEngine::stateChanged);
    engine.startStream(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()), "Refused");
    QVERIFY(engine.isActive());
    // Without letting this thread take the engine's reports: the refusal is reported (queued
    // here, not yet seen) once the player is no longer active.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (inspect.onPlayer([](Player &p) { return p.isActive(); })) {
        QVERIFY(std::chrono::steady_clock::now() < deadline);
        QThread::msleep(5);
    }
    engine.startStream(station.url(), "Station");
    QVERIFY(engine.isActive());
    // The refusal's report arrives now, older than the second start: ignored.
    QVERIFY(QTest::qWaitFor([&] { return reported(states, StationStream::ConnectFailed); }, 10000));
    QVERIFY(engine.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(reported(states, StationStream::Playing), 10000);
    QVERIFY(engine.isActive());

    // A report that follows every command given is taken: the station closes and is not
    // connected again, and nothing plays.
    engine.stopStream();
    QVERIFY(!engine.isActive());
    IcyServer closing;
    closing.setReplies({{IcyServer::icyHeader(8192) + IcyServer::body(IcyServer::split(
                                                          TestMedia::toneMp3(440, 1), 8192, {})),
                         true}});
    engine.setReconnect(false);
    engine.startStream(closing.url(), "Closing");
    QVERIFY(engine.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!engine.isActive(), 10000);
    QCOMPARE(closing.connections, 1);
}

// At shut-down the song in progress is kept only by the rules: with Auto Record, or when the
// user chose to keep it.
void TestAudioEngine::shutDownSettlesTheSongInProgress_data()
{
    QTest::addColumn<bool>("autoRecord");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("kept");
    QTest::newRow("auto record") << true << false << true;
    QTest::newRow("chosen") << false << true << true;
    QTest::newRow("neither") << false << false << false;
}

void TestAudioEngine::shutDownSettlesTheSongInProgress()
{
    QFETCH(bool, autoRecord);
    QFETCH(bool, saved);
    QFETCH(bool, kept);
    QTemporaryDir music;
    AudioEngine engine;
    const EngineInspector inspect(engine);
    engine.setFolder(music.path());
    engine.setMinimumSeconds(1);
    engine.setAutoRecord(autoRecord);
    engine.beginRecording();
    QSignalSpy started(&engine, &AudioEngine::songStarted);
    const QByteArray mp3 = TestMedia::toneMp3(440, 3);
    // As the station's stream hands them on: a title, then its audio.
    inspect.onPlayer([](Player &p) { emit p.titleChanged(QStringLiteral("Some - Song"), QUrl()); });
    inspect.onRecorder([&](SongRecorder &r) {
        r.write(mp3.constData(), mp3.size());
        r.addSeconds(3.0);
    });
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 5000);
    if (saved)
        engine.saveSong(started.at(0).at(0).value<quint64>());
    const QString keptPath = inspect.onRecorder(
        [](SongRecorder &r) { return QDir(r.folder()).filePath(r.currentName()); });
    const QString partialPath = inspect.onRecorder([](SongRecorder &r) { return r.currentPath(); });
    QVERIFY(QFile::exists(partialPath));
    engine.shutDown();
    QCOMPARE(QFile::exists(keptPath), kept);
    QVERIFY(!QFile::exists(partialPath) || partialPath == keptPath);
    if (kept) {
        QFile file(keptPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains(mp3.mid(4096, 4096)));
    }
}

// Shutting down while a station plays and another is recorded: the recording is stopped and
// reported so, the thread is gone, and nothing of the engine runs or reports afterwards.
void TestAudioEngine::shutDownStopsRecordingsAndLeavesNothingRunning()
{
    QTemporaryDir music;
    IcyServer played;
    serveStation(played, "Played - Song");
    IcyServer recorded;
    serveStation(recorded, "Recorded - Song");
    auto engine = std::make_unique<AudioEngine>();
    RecordingWatch watch(*engine);
    QSignalSpy states(engine.get(), &AudioEngine::stateChanged);
    engine->startStream(played.url(), "Played");
    const int id = engine->startRecording(QUrl(recorded.url()), recordingOptions(music.path()));
    QTRY_VERIFY_WITH_TIMEOUT(reported(states, StationStream::Playing), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(watch.last.value(id).state == StationRecording::State::Recording,
                             10000);
    engine->shutDown();
    QCOMPARE(EngineInspector(*engine).onRecordings([](const auto &all) { return all.size(); }), 0);
    bool ran = false;
    engine->onEngine([&] { ran = true; });
    QVERIFY(!ran);
    // What the engine said before it went still arrives: the recording stopped.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(watch.last.value(id).state, StationRecording::State::Stopped);
    QCOMPARE(watch.last.value(id).reason, QStringLiteral("Stopped"));
    QCOMPARE(engine->runningRecordings(), 0);
    // Commands after the end are no-ops, and no report follows.
    const qsizetype reported = states.size() + watch.last.size();
    engine->startStream(played.url(), "Played");
    engine->stopRecording(id);
    engine.reset();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(states.size() + watch.last.size(), reported);
    QCOMPARE(played.connections, 1);
}

// Stopping every recording settles each at once: every one is reported stopped, none is left
// on the engine's thread, and the songs that ended before are kept.
void TestAudioEngine::stopAllRecordings()
{
    QTemporaryDir music;
    IcyServer first;
    IcyServer second;
    serveStation(first, "First - Song");
    serveStation(second, "Second - Song");
    AudioEngine engine;
    const EngineInspector inspect(engine);
    RecordingWatch watch(engine);
    const int a = engine.startRecording(QUrl(first.url()), recordingOptions(music.path()));
    const int b = engine.startRecording(QUrl(second.url()), recordingOptions(music.path()));
    QCOMPARE(engine.runningRecordings(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(watch.last.value(a).title == "First - Song" &&
                                 watch.last.value(b).title == "Second - Song",
                             10000);
    engine.stopAllRecordings();
    QCOMPARE(inspect.onRecordings([](const auto &all) { return all.size(); }), 0);
    QCoreApplication::sendPostedEvents();
    for (const int id : {a, b}) {
        QCOMPARE(watch.last.value(id).state, StationRecording::State::Stopped);
        QCOMPARE(watch.last.value(id).reason, QStringLiteral("Stopped"));
    }
    QCOMPARE(engine.runningRecordings(), 0);
    // Stopping again finds nothing, and unknown numbers are ignored.
    engine.stopAllRecordings();
    engine.stopRecording(a);
    QCOMPARE(inspect.onRecordings([](const auto &all) { return all.size(); }), 0);
}

// A cut offset set by hand reaches the running recordings of that station (their recorder
// cuts by it from the next title on), and none of another station; a reset takes it back.
void TestAudioEngine::manualCutOffsetReachesRunningRecordings()
{
    QTemporaryDir music;
    IcyServer first;
    IcyServer second;
    serveStation(first, "First - Song");
    serveStation(second, "Second - Song");
    AudioEngine engine;
    const EngineInspector inspect(engine);
    RecordingWatch watch(engine);
    StationRecording::Options options = recordingOptions(music.path());
    options.record.adjustCuts = true;
    options.cutKey = QStringLiteral("address:") + first.url();
    const int a = engine.startRecording(QUrl(first.url()), options);
    options.cutKey = QStringLiteral("address:") + second.url();
    const int b = engine.startRecording(QUrl(second.url()), options);
    QTRY_VERIFY_WITH_TIMEOUT(watch.last.value(a).title == "First - Song" &&
                                 watch.last.value(b).title == "Second - Song",
                             10000);
    const auto offsets = [&] {
        return inspect.onRecordings([&](const auto &all) {
            return QList<std::optional<double>>{all.value(a)->cutOffset(),
                                                all.value(b)->cutOffset()};
        });
    };
    QCOMPARE(offsets(), (QList<std::optional<double>>{std::nullopt, std::nullopt}));

    engine.setRecordingsCutOffset(QStringLiteral("address:") + first.url(), 2.5);
    QCOMPARE(offsets(), (QList<std::optional<double>>{2.5, std::nullopt}));
    engine.setRecordingsCutOffset(QStringLiteral("address:") + first.url(), std::nullopt);
    QCOMPARE(offsets(), (QList<std::optional<double>>{std::nullopt, std::nullopt}));
    engine.stopAllRecordings();
}

QTEST_MAIN(TestAudioEngine)
#include "tst_audioengine.moc"
