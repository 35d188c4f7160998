#include "playback/audiooutput.h"
#include "playback/pcmfeeder.h"
#include "tests/support/soundoutput.h"
#include "tests/support/testmedia.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// The feeder between decoder and output, fed whole files at once: it holds the source back
// while the output is full, never queues more than the output's buffer and one decoder call,
// loses no decoded second, and says when the output will not take the format.
class TestPcmFeeder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void holdsBackWhileTheOutputIsFull();
    void refusedFormatPlaysNothing();
    void stopForgetsEverything();
};

namespace
{

struct Watch {
    explicit Watch(PcmFeeder &f) : feeder(f)
    {
        QObject::connect(&feeder, &PcmFeeder::decoded, &feeder, [this](double s) {
            seconds += s;
            maxQueue = qMax(maxQueue, feeder.queuedBytes());
        });
        QObject::connect(&feeder, &PcmFeeder::holdChanged, &feeder, [this](bool hold) {
            if (hold)
                ++holds;
            held = hold;
        });
    }
    PcmFeeder &feeder;
    double seconds = 0;
    qint64 maxQueue = 0;
    int holds = 0;
    bool held = false;
};

} // namespace

void TestPcmFeeder::holdsBackWhileTheOutputIsFull()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    // Twice what the output buffers, handed over at once.
    const double length = 2.0 * AudioOutput::bufferMilliseconds / 1000.0;
    const QByteArray mp3 = TestMedia::toneMp3(440, length);
    PcmFeeder feeder;
    Watch watch(feeder);
    QSignalSpy refused(&feeder, &PcmFeeder::formatRefused);
    feeder.feed(mp3);
    QVERIFY(feeder.output() != nullptr);
    QCOMPARE(feeder.outputFormat().sampleRate(), 44100);
    QCOMPARE(feeder.outputFormat().channelCount(), 2);
    // The output took what it has room for; the rest waits in the decoder.
    QVERIFY(watch.held);
    QVERIFY(feeder.isHolding());
    QVERIFY(watch.seconds < length - 0.5);
    // The output asks for more as it plays: everything is decoded, none of it twice, and the
    // queue stays within the output's buffer and one decoder call.
    QTRY_VERIFY_WITH_TIMEOUT(!watch.held, 20000);
    QVERIFY2(qAbs(watch.seconds - length) < 0.1, qPrintable(QString::number(watch.seconds)));
    QVERIFY(watch.holds >= 1);
    QVERIFY2(watch.maxQueue <= feeder.queueLimit() + PcmFeeder::decodeBufferSize,
             qPrintable(QStringLiteral("%1 of %2").arg(watch.maxQueue).arg(feeder.queueLimit())));
    QCOMPARE(refused.count(), 0);
}

// A device that takes no format (as without a sound server): every run that would open the
// output says so, and nothing is decoded for it.
void TestPcmFeeder::refusedFormatPlaysNothing()
{
    PcmFeeder feeder;
    feeder.setAudioDevice(QAudioDevice());
    Watch watch(feeder);
    QSignalSpy refused(&feeder, &PcmFeeder::formatRefused);
    QSignalSpy opened(&feeder, &PcmFeeder::outputOpened);
    const QByteArray mp3 = TestMedia::toneMp3(440, 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("raw audio format not supported"));
    feeder.feed(QByteArrayView(mp3).first(mp3.size() / 2));
    QCOMPARE(refused.count(), 1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("raw audio format not supported"));
    feeder.feed(QByteArrayView(mp3).sliced(mp3.size() / 2));
    QCOMPARE(refused.count(), 2);
    QCOMPARE(opened.count(), 0);
    QVERIFY(feeder.output() == nullptr);
    QCOMPARE(watch.seconds, 0.0);
}

// Stopping silences at once and forgets the input: the next station's first run is decoded
// from its own first byte, and opens its own output.
void TestPcmFeeder::stopForgetsEverything()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    PcmFeeder feeder;
    Watch watch(feeder);
    feeder.feed(TestMedia::toneMp3(440, 6));
    QVERIFY(feeder.output() != nullptr);
    QVERIFY(feeder.isHolding());
    QPointer<AudioOutput> first = feeder.output();
    feeder.stop();
    QVERIFY(first.isNull());
    QVERIFY(feeder.output() == nullptr);
    QVERIFY(!feeder.outputFormat().isValid());
    QVERIFY(!feeder.isHolding());
    QCOMPARE(feeder.queuedBytes(), 0);
    // Mono at 22.05 kHz: one second of it (and the encoder's padding), nothing of the four
    // seconds of the stereo file that were still held.
    watch.seconds = 0;
    feeder.feed(TestMedia::toneMp3(330, 1, 22050, 1));
    QVERIFY(feeder.output() != nullptr);
    QCOMPARE(feeder.outputFormat().channelCount(), 1);
    QCOMPARE(feeder.outputFormat().sampleRate(), 22050);
    QVERIFY2(watch.seconds < 1.2, qPrintable(QString::number(watch.seconds)));
}

QTEST_MAIN(TestPcmFeeder)
#include "tst_pcmfeeder.moc"
