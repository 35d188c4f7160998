// The PulseAudio output: the buffer it asks for as the audio in hand grows, and, against a
// private sound server, that a short start plays at once while a stream that ran dry waits for
// its start level.
#include "playback/pulseoutput.h"

#include "tests/support/soundoutput.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

class TestPulseOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void deviceBufferGrowth_data();
    void deviceBufferGrowth();
    void plans_data();
    void plans();
    void shortStartPlaysAndDryRunRefills();
    void fullBufferTakesWholeRequests();
};

void TestPulseOutput::deviceBufferGrowth_data()
{
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");
    // A station at real time keeps the head start it began with, about 200 ms.
    QTest::newRow("nothing in hand") << 0 << 50 << 50;
    QTest::newRow("real-time head start") << 190 << 50 << 50;
    QTest::newRow("just twice the next step") << 200 << 50 << 100;
    QTest::newRow("just under twice a step") << 799 << 50 << 200;
    QTest::newRow("a station ahead, one window") << 1000 << 50 << 400;
    QTest::newRow("a full buffer reaches the deepest") << 1400 << 400 << 600;
    QTest::newRow("never beyond the deepest") << 60000 << 600 << 600;
    // Growing only: a window with less in hand keeps the device buffer it has.
    QTest::newRow("less in hand keeps it") << 250 << 400 << 400;
    QTest::newRow("negative in hand") << -5 << 50 << 50;
}

// The device buffer may take at most half of what the buffer holds at its lowest, in steps.
void TestPulseOutput::deviceBufferGrowth()
{
    QFETCH(int, lowest);
    QFETCH(int, current);
    QFETCH(int, expected);
    QCOMPARE(PulseOutput::deviceMillisecondsFor(lowest, current), expected);
}

void TestPulseOutput::plans_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("start");
    // At the start the server asks rarely even with a short device buffer, and a station that
    // sends one second at a time does not start on the start level (it starts on the delay).
    QTest::newRow("first step") << 50 << 975 << 1025;
    QTest::newRow("middle step") << 200 << 900 << 1100;
    // A deeper device buffer costs the server fewer wake-ups, and the client's requests stay
    // long: one for every 700 ms played at the deepest step.
    QTest::newRow("deepest step") << 600 << 700 << 1300;
    QTest::newRow("below the first step") << 0 << 975 << 1025;
    QTest::newRow("beyond the deepest step") << 5000 << 700 << 1300;
}

// The whole buffer stays the same; the server gives the device whole - 2 requests of it,
// and the start level must leave a request's room (the server caps it there).
void TestPulseOutput::plans()
{
    QFETCH(int, device);
    QFETCH(int, request);
    QFETCH(int, start);
    const PulseOutput::BufferPlan plan = PulseOutput::planFor(device);
    QCOMPARE(plan.targetMilliseconds, AudioOutput::bufferMilliseconds);
    QCOMPARE(plan.minimumRequestMilliseconds, request);
    QCOMPARE(plan.startMilliseconds, start);
    QCOMPARE(plan.targetMilliseconds - 2 * plan.minimumRequestMilliseconds,
             plan.deviceMilliseconds);
    QVERIFY(plan.startMilliseconds <= plan.targetMilliseconds - plan.minimumRequestMilliseconds);
}

namespace
{
QAudioFormat cdFormat()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QByteArray tone(const QAudioFormat &format, int ms)
{
    QByteArray pcm(qsizetype(format.bytesForDuration(qint64(ms) * 1000)), Qt::Uninitialized);
    auto *samples = reinterpret_cast<qint16 *>(pcm.data());
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        samples[i] = qint16((i / format.channelCount()) % 100 < 50 ? 8000 : -8000);
    return pcm;
}

bool writeAll(PulseOutput &output, const QByteArray &pcm)
{
    qsizetype done = 0;
    while (done < pcm.size()) {
        const qint64 n = output.write(pcm.constData() + done, pcm.size() - done);
        if (n <= 0)
            return false;
        done += qsizetype(n);
    }
    return true;
}

// A null sink of the test's own, recorded from its monitor: other tests may play into the
// default sink at the same time, and nothing played here reaches theirs. Streams opened for the
// server's default sink go to it while it lives (PULSE_SINK).
class Monitor
{
public:
    bool start()
    {
        const QString name =
            QStringLiteral("tst_pulseoutput_%1").arg(QCoreApplication::applicationPid());
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"),
                    {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                     QStringLiteral("sink_name=") + name, QStringLiteral("rate=44100"),
                     QStringLiteral("channels=2")});
        if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
            return false;
        module = pactl.readAllStandardOutput().trimmed();
        qputenv("PULSE_SINK", name.toUtf8());
        recorder.start(QStringLiteral("parec"),
                       {QStringLiteral("--device=") + name + QStringLiteral(".monitor"),
                        QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                        QStringLiteral("--rate=44100"), QStringLiteral("--channels=1"),
                        QStringLiteral("--latency-msec=20")});
        // Recording once bytes come (silence too).
        return recorder.waitForStarted(5000) && recorder.waitForReadyRead(5000);
    }
    // Drops what was recorded so far.
    void skip() { recorder.readAll(); }
    // Milliseconds of sound (any sample beyond a whisper, in 10 ms blocks) in the next ms of
    // the monitor's recording, counted by the samples it delivers (the sound server's clock).
    int soundOver(int ms)
    {
        const qsizetype want = qsizetype(ms) * 441 / 10 * 2;
        QByteArray pcm;
        QElapsedTimer bound;
        bound.start();
        while (pcm.size() < want && bound.elapsed() < 10000 + ms) {
            if (recorder.bytesAvailable() == 0)
                recorder.waitForReadyRead(100);
            pcm += recorder.read(want - pcm.size());
        }
        const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
        const qsizetype block = 441;
        int loud = 0;
        for (qsizetype b = 0; b + block <= pcm.size() / 2; b += block) {
            for (qsizetype i = b; i < b + block; ++i) {
                if (qAbs(int(samples[i])) > 1000) {
                    loud += 10;
                    break;
                }
            }
        }
        return loud;
    }
    ~Monitor()
    {
        recorder.kill();
        recorder.waitForFinished(5000);
        qunsetenv("PULSE_SINK");
        if (!module.isEmpty())
            QProcess::execute(QStringLiteral("pactl"),
                              {QStringLiteral("unload-module"), QString::fromLatin1(module)});
    }

private:
    QProcess recorder;
    QByteArray module;
};
// An output playing into the test's own sink, recorded.
struct Rig {
    Monitor monitor;
    PulseOutput output{QAudioDevice()};
    // The sink first: the output's stream goes to the sink named when it connects.
    bool start(const QAudioFormat &format) { return monitor.start() && output.start(format); }
};
} // namespace

#define SKIP_WITHOUT_PULSE_TOOLS()                                                                 \
    do {                                                                                           \
        SKIP_WITHOUT_SOUND_OUTPUT();                                                               \
        if (!PulseOutput::serverAnswers())                                                         \
            QSKIP("no PulseAudio server");                                                         \
        if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty() ||                   \
            QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty())                     \
            QSKIP("parec and pactl (pulseaudio-utils) are missing");                               \
    } while (false)

// 300 ms is far below the start level, yet it sounds (the start follows the first write);
// once the stream ran dry, 300 ms more stay silent until the start level is written, then
// all of it sounds.
void TestPulseOutput::shortStartPlaysAndDryRunRefills()
{
    SKIP_WITHOUT_PULSE_TOOLS();
    const QAudioFormat format = cdFormat();
    Rig rig;
    QVERIFY(rig.start(format));
    auto &[monitor, output] = rig;

    monitor.skip();
    QVERIFY(writeAll(output, tone(format, 300)));
    const int first = monitor.soundOver(2000);
    // (The recording may lose a little on a busy machine; a start at 1 s played none.)
    QVERIFY2(first >= 100, qPrintable(QString::number(first)));

    QVERIFY(writeAll(output, tone(format, 300)));
    // Several times the start delay: a refill below the start level does not sound.
    const int refill = monitor.soundOver(PulseOutput::startDelayMilliseconds * 4);
    QVERIFY2(refill == 0, qPrintable(QString::number(refill)));

    const int level = PulseOutput::planFor(PulseOutput::deviceSteps[0]).startMilliseconds;
    QVERIFY(writeAll(output, tone(format, level)));
    const int rest = monitor.soundOver(level + 2000);
    QVERIFY2(rest >= level, qPrintable(QString::number(rest)));
}

// Once the sound plays from a full buffer, what is free is handed out a request at a time:
// less than half a request free is no room (a write then takes nothing, and the writer waits
// for the server's next request instead of waking the client thread for a sliver), and the
// next request brings room again.
void TestPulseOutput::fullBufferTakesWholeRequests()
{
    SKIP_WITHOUT_PULSE_TOOLS();
    const QAudioFormat format = cdFormat();
    Rig rig;
    QVERIFY(rig.start(format));
    auto &[monitor, output] = rig;

    const QByteArray pcm = tone(format, 6000);
    qsizetype done = 0;
    const auto writeUpTo = [&](qint64 n) {
        const qint64 took = output.write(pcm.constData() + done, qMin(n, pcm.size() - done));
        done += qsizetype(took);
        return took;
    };
    // Before the sound starts the buffer takes whatever it has room for.
    for (int i = 0; i < 100 && output.bytesFree() > 0; ++i)
        QVERIFY(writeUpTo(output.bytesFree()) > 0);
    QCOMPARE(output.bytesFree(), 0);
    QVERIFY(done >= format.bytesForDuration(qint64(AudioOutput::bufferMilliseconds) * 900));

    QSignalSpy asks(&output, &AudioOutput::wantsData);
    output.waitForRoom();
    QVERIFY(asks.wait(5000));
    const qint64 request = format.bytesForDuration(
        qint64(PulseOutput::planFor(PulseOutput::deviceSteps[0]).minimumRequestMilliseconds) *
        1000);
    const qint64 room = output.bytesFree();
    QVERIFY2(room >= request, qPrintable(QStringLiteral("%1 of %2").arg(room).arg(request)));

    // A third of a request's room left free after a write is no room.
    QVERIFY(writeUpTo(room - request / 3) > 0);
    QCOMPARE(output.bytesFree(), 0);
    QCOMPARE(writeUpTo(format.bytesForDuration(100 * 1000)), 0);

    output.waitForRoom();
    QVERIFY(asks.wait(5000));
    QVERIFY(output.bytesFree() >= request);
    QVERIFY(writeUpTo(output.bytesFree()) > 0);
}

QTEST_MAIN(TestPulseOutput)
#include "tst_pulseoutput.moc"
