// An Ogg station played through the private sound server's null sink: chained songs (tones
// encoded one by one with oggenc or opusenc, sent back to back by the loopback ICY server) come
// out of the sink's monitor as one sound without a gap at the chain changes, and a chain of
// another rate and channel count reopens the output in its format.
#include "playback/player.h"
#include "tests/media/oggfixture.h"
#include "tests/support/icyserver.h"
#include "tests/support/soundoutput.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

QTemporaryDir &mediaDir()
{
    static QTemporaryDir dir;
    return dir;
}

// Songs of 1.5 s each, a tone of its own, sent back to back: four chains, three changes.
// suffix ".ogg" or ".opus"; "mixed": Vorbis and Opus chains in turn.
QByteArray chained(const QString &suffix, int rate, int channels, int count = 4)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        const QString codec = suffix != QLatin1String("mixed") ? suffix
                              : i % 2 == 0                     ? QStringLiteral(".ogg")
                                                               : QStringLiteral(".opus");
        const OggFixture::Encoded e = OggFixture::encodeTone(
            mediaDir().path(),
            QStringLiteral("play%1-%2-%3%4").arg(i).arg(rate).arg(channels).arg(codec), rate,
            channels, 330 + 110 * i, 1.5, QStringLiteral("Band"),
            QStringLiteral("Song %1").arg(i + 1));
        if (e.bytes.isEmpty())
            return QByteArray();
        bytes += e.bytes;
    }
    return bytes;
}

QByteArray header()
{
    return "ICY 200 OK\r\nicy-name:Ogg Test\r\ncontent-type:audio/ogg\r\n\r\n";
}

// A null sink of the test's own, recorded from its monitor: other tests may play into the
// default sink at the same time, and nothing played here reaches theirs. The player's stream
// goes to it while it lives (PULSE_SINK).
struct Monitor {
    bool start()
    {
        const QString name =
            QStringLiteral("tst_oggplayback_%1").arg(QCoreApplication::applicationPid());
        QProcess pactl;
        pactl.start("pactl", {"load-module", "module-null-sink", "sink_name=" + name, "rate=44100",
                              "channels=2"});
        if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
            return false;
        module = pactl.readAllStandardOutput().trimmed();
        qputenv("PULSE_SINK", name.toUtf8());
        recorder.start("parec", {"--device=" + name + ".monitor", "--raw", "--format=s16le",
                                 "--rate=44100", "--channels=1", "--latency-msec=20"});
        connect();
        return recorder.waitForStarted(5000) && recorder.waitForReadyRead(5000);
    }
    void connect()
    {
        QObject::connect(&recorder, &QProcess::readyReadStandardOutput, &recorder,
                         [this] { pcm += recorder.readAllStandardOutput(); });
    }
    ~Monitor()
    {
        recorder.kill();
        recorder.waitForFinished(5000);
        qunsetenv("PULSE_SINK");
        if (!module.isEmpty())
            QProcess::execute("pactl", {"unload-module", QString::fromLatin1(module)});
    }
    // The samples recorded so far.
    QList<qint16> frames() const
    {
        QList<qint16> out;
        const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
        for (qsizetype i = 0; i < pcm.size() / 2; ++i)
            out.append(samples[i]);
        return out;
    }

    QProcess recorder;
    QByteArray module;
    QByteArray pcm;
};

struct Sound {
    double seconds = 0;    // from the first to the last sounding sample
    double longestGap = 0; // the longest run of quiet samples between them
};

// Quiet: below 1 % of full scale. The tones peak at half of it, so a quiet run inside them
// lasts a sample or two at each zero crossing.
Sound soundOf(const QList<qint16> &frames)
{
    Sound sound;
    qsizetype first = -1;
    qsizetype last = -1;
    qsizetype gapStart = -1;
    qsizetype longest = 0;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (qAbs(int(frames[i])) <= 328) {
            if (first >= 0 && gapStart < 0)
                gapStart = i;
            continue;
        }
        if (first < 0)
            first = i;
        if (gapStart >= 0)
            longest = qMax(longest, i - gapStart);
        gapStart = -1;
        last = i;
    }
    if (first >= 0)
        sound.seconds = double(last - first) / 44100.0;
    sound.longestGap = double(longest) / 44100.0;
    return sound;
}

} // namespace

class TestOggPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chainChangesHaveNoGap_data();
    void chainChangesHaveNoGap();
    void newFormatReopensOutput();
};

void TestOggPlayback::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    if (!OggFixture::encodersFound())
        QSKIP("oggenc, opusenc, sox and ffmpeg are needed (scripts/deps.sh installs them)");
}

void TestOggPlayback::chainChangesHaveNoGap_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("rate");
    QTest::newRow("vorbis") << ".ogg" << 48000;
    QTest::newRow("opus") << ".opus" << 48000;
    QTest::newRow("vorbis and opus in turn") << "mixed" << 48000;
}

void TestOggPlayback::chainChangesHaveNoGap()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    QFETCH(QString, suffix);
    QFETCH(int, rate);
    const QByteArray stream = chained(suffix, rate, 2);
    QVERIFY(!stream.isEmpty());
    Monitor monitor;
    QVERIFY(monitor.start());
    IcyServer server;
    // The connection stays open after the songs: nothing comes after them.
    server.setResponse(header(), stream);
    Player player;
    player.setAcceptOgg(true);
    QStringList titles;
    connect(&player, &Player::titleChanged, this,
            [&](const QString &title) { titles.append(title); });
    player.startStream(server.url());
    // Four songs of 1.5 s, then quiet.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const Sound s = soundOf(monitor.frames());
            return s.seconds > 5.5 && monitor.frames().size() > 44100 * 8;
        },
        30000));
    player.stopStream();
    const Sound sound = soundOf(monitor.frames());
    QCOMPARE(titles,
             (QStringList{"Band - Song 1", "Band - Song 2", "Band - Song 3", "Band - Song 4"}));
    QVERIFY2(qAbs(sound.seconds - 6.0) < 0.1, qPrintable(QString::number(sound.seconds)));
    QVERIFY2(sound.longestGap < 0.005, qPrintable(QString::number(sound.longestGap)));
}

// A station whose next chain is mono at another rate: the output is opened again in it.
void TestOggPlayback::newFormatReopensOutput()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    const QByteArray stream = chained(".ogg", 44100, 2, 1) + chained(".ogg", 22050, 1, 1);
    QVERIFY(!stream.isEmpty());
    IcyServer server;
    server.setResponse(header(), stream);
    server.setPacing(1024, 20);
    Player player;
    player.setAcceptOgg(true);
    player.startStream(server.url());
    QTRY_VERIFY_WITH_TIMEOUT(player.output() != nullptr, 10000);
    QCOMPARE(player.outputFormat().channelCount(), 2);
    QCOMPARE(player.outputFormat().sampleRate(), 44100);
    QTRY_VERIFY_WITH_TIMEOUT(player.output() && player.outputFormat().channelCount() == 1, 15000);
    QCOMPARE(player.outputFormat().sampleRate(), 22050);
    player.stopStream();
}

QTEST_MAIN(TestOggPlayback)
#include "tst_oggplayback.moc"
