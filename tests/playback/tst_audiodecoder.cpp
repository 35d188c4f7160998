// The decoders behind AudioDecoder on real files that ffmpeg encodes at test time: a 440 Hz
// tone as MP3 (with its LAME tag, so the length is exact) and as AAC-LC in ADTS frames.
#include "playback/audiodecoder.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(Codec)

namespace
{

constexpr int toneFrequency = 440;
constexpr double toneSeconds = 3;
// Samples per channel in one frame of each codec, and what the AAC encoder puts before the
// tone (its priming frame, which ADTS carries no note of).
constexpr qint64 mp3FrameSamples = 1152;
constexpr qint64 aacFrameSamples = 1024;
constexpr qint64 aacPriming = 1024;

// Everything a decoder made of one stream.
struct Decoding {
    QByteArray pcm;
    // Each NewFormat report, with the PCM offset it came at.
    QList<AudioFormat> formats;
    QList<qsizetype> formatAt;
    int errors = 0;
    bool runaway = false;

    qint64 framesPerChannel() const
    {
        return formats.isEmpty() ? 0 : pcm.size() / formats.last().bytesPerFrame();
    }
};

// Decodes until the decoder asks for more, with a bound so that a decoder that never does
// fails the test instead of hanging it.
void drain(AudioDecoder &decoder, qint64 maxBytes, Decoding *out)
{
    QByteArray pcm;
    for (int calls = 0; calls < 1000000; ++calls) {
        const AudioDecoder::Status status = decoder.decode(&pcm, maxBytes);
        switch (status) {
        case AudioDecoder::NeedMore:
            return;
        case AudioDecoder::Error:
            // Skipped input: decoding goes on after it.
            if (++out->errors > 1000) {
                out->runaway = true;
                return;
            }
            break;
        case AudioDecoder::NewFormat:
            out->formats.append(decoder.format());
            out->formatAt.append(out->pcm.size());
            break;
        case AudioDecoder::Output:
            if (!decoder.format().isValid() || pcm.isEmpty() || pcm.size() > maxBytes ||
                pcm.size() % decoder.format().bytesPerFrame() != 0)
                out->runaway = true; // an Output that breaks the contract
            out->pcm.append(pcm);
            break;
        }
    }
    out->runaway = true;
}

void feedInRuns(AudioDecoder &decoder, const QByteArray &bytes, qsizetype runSize, qint64 maxBytes,
                Decoding *out)
{
    for (qsizetype at = 0; at < bytes.size(); at += runSize) {
        decoder.feed(QByteArrayView(bytes).sliced(at, qMin(runSize, bytes.size() - at)));
        drain(decoder, maxBytes, out);
    }
}

Decoding decodeAll(Codec codec, const QByteArray &bytes, qsizetype runSize = 1 << 30,
                   qint64 maxBytes = 65536)
{
    Decoding out;
    const std::unique_ptr<AudioDecoder> decoder = makeDecoder(codec);
    if (decoder && decoder->isValid())
        feedInRuns(*decoder, bytes, runSize, maxBytes, &out);
    return out;
}

// Tone frequency of one channel from its rising zero crossings, between two sample frames.
double pitch(const QByteArray &pcm, const AudioFormat &format, int channel, qint64 from, qint64 to)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    to = qMin(to, qint64(pcm.size() / format.bytesPerFrame()));
    qint64 first = -1, last = -1, crossings = 0;
    for (qint64 i = qMax<qint64>(from, 1); i < to; ++i) {
        const qint16 before = samples[(i - 1) * format.channels + channel];
        const qint16 now = samples[i * format.channels + channel];
        if (before < 0 && now >= 0) {
            if (first < 0)
                first = i;
            else
                ++crossings;
            last = i;
        }
    }
    return crossings > 0 ? double(crossings) * format.sampleRate / double(last - first) : 0;
}

QByteArray junk(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

} // namespace

class TestAudioDecoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tone_data();
    void tone();
    void junk_data();
    void junk();
    void resetDropsTheLastStream_data();
    void resetDropsTheLastStream();
    void formatChangeMidStream_data();
    void formatChangeMidStream();

private:
    // A tone file made by ffmpeg, encoded once per test run.
    QByteArray media(Codec codec, int rate, int channels);

    QTemporaryDir dir;
    QHash<QString, QByteArray> made;
};

void TestAudioDecoder::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        QFAIL("ffmpeg is needed to make the test files");
}

QByteArray TestAudioDecoder::media(Codec codec, int rate, int channels)
{
    const bool mp3 = codec == Codec::Mp3;
    const QString name =
        QStringLiteral("tone-%1-%2.%3").arg(rate).arg(channels).arg(mp3 ? "mp3" : "aac");
    if (made.contains(name))
        return made.value(name);
    const QString path = dir.filePath(name);
    QStringList args{QStringLiteral("-v"),
                     QStringLiteral("error"),
                     QStringLiteral("-y"),
                     QStringLiteral("-f"),
                     QStringLiteral("lavfi"),
                     QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=%1:duration=%2:sample_rate=%3")
                         .arg(toneFrequency)
                         .arg(toneSeconds)
                         .arg(rate),
                     QStringLiteral("-ac"),
                     QString::number(channels)};
    if (mp3)
        args << QStringLiteral("-c:a") << QStringLiteral("libmp3lame") << QStringLiteral("-b:a")
             << QStringLiteral("128k") << QStringLiteral("-f") << QStringLiteral("mp3");
    else
        args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a")
             << QStringLiteral("96k") << QStringLiteral("-f") << QStringLiteral("adts");
    args << path;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
        qWarning().noquote() << ffmpeg.readAllStandardError();
        return QByteArray();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    made.insert(name, file.readAll());
    return made.value(name);
}

void TestAudioDecoder::tone_data()
{
    QTest::addColumn<Codec>("codec");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("runSize");
    QTest::addColumn<int>("maxBytes");

    const struct {
        const char *name;
        Codec codec;
        int rate;
        int channels;
    } streams[] = {
        {"mp3 44.1 kHz stereo", Codec::Mp3, 44100, 2},
        {"mp3 22.05 kHz mono", Codec::Mp3, 22050, 1},
        {"aac 44.1 kHz mono", Codec::Aac, 44100, 1},
        {"aac 48 kHz stereo", Codec::Aac, 48000, 2},
    };
    // Whole file, byte by byte, odd runs that split every frame and headers, network-sized
    // runs; and small output limits that split every decoded frame.
    const struct {
        const char *name;
        int runSize;
        int maxBytes;
    } feeds[] = {
        {"whole", 1 << 30, 65536},
        {"1 byte", 1, 65536},
        {"417 bytes, 1000 out", 417, 1000},
        {"8192 bytes, 6 out", 8192, 6},
    };
    for (const auto &s : streams)
        for (const auto &f : feeds)
            QTest::addRow("%s, %s", s.name, f.name)
                << s.codec << s.rate << s.channels << f.runSize << f.maxBytes;
}

void TestAudioDecoder::tone()
{
    QFETCH(Codec, codec);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, runSize);
    QFETCH(int, maxBytes);
    const QByteArray bytes = media(codec, rate, channels);
    QVERIFY(!bytes.isEmpty());

    const Decoding d = decodeAll(codec, bytes, runSize, maxBytes);
    QVERIFY(!d.runaway);
    QCOMPARE(d.errors, 0);
    QCOMPARE(d.formats.size(), 1);
    QCOMPARE(d.formatAt.first(), 0);
    QCOMPARE(d.formats.first().sampleRate, rate);
    QCOMPARE(d.formats.first().channels, channels);

    // MP3 comes trimmed to the tone by the LAME tag; AAC has its priming frame in front and
    // the last frame padded, and the last frame may wait for input that never comes.
    const qint64 tone = qint64(toneSeconds * rate);
    const qint64 expected = codec == Codec::Mp3 ? tone : tone + aacPriming;
    const qint64 frame = codec == Codec::Mp3 ? mp3FrameSamples : aacFrameSamples;
    const qint64 got = d.framesPerChannel();
    QVERIFY2(qAbs(got - expected) <= frame,
             qPrintable(QStringLiteral("%1 samples, expected %2").arg(got).arg(expected)));

    const AudioFormat format = d.formats.first();
    for (int channel = 0; channel < channels; ++channel) {
        const double hz = pitch(d.pcm, format, channel, rate / 10, got - rate / 10);
        QVERIFY2(qAbs(hz - toneFrequency) < 2, qPrintable(QStringLiteral("%1 Hz").arg(hz)));
    }

    // The same audio whatever the runs in and out.
    const Decoding whole = decodeAll(codec, bytes);
    QCOMPARE(d.pcm.size(), whole.pcm.size());
    QVERIFY(d.pcm == whole.pcm);
}

void TestAudioDecoder::junk_data()
{
    QTest::addColumn<Codec>("codec");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("runSize");

    QTest::newRow("mp3, 417-byte runs") << Codec::Mp3 << 44100 << 2 << 417;
    QTest::newRow("mp3, whole") << Codec::Mp3 << 44100 << 2 << (1 << 30);
    QTest::newRow("aac, 417-byte runs") << Codec::Aac << 48000 << 2 << 417;
    QTest::newRow("aac, whole") << Codec::Aac << 48000 << 2 << (1 << 30);
}

// Random bytes before the stream and in the middle of a frame: nothing crashes, the decoder
// finds the stream again, and the audio after the junk is the tone at the stream's format.
void TestAudioDecoder::junk()
{
    QFETCH(Codec, codec);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, runSize);
    const QByteArray clean = media(codec, rate, channels);
    QVERIFY(!clean.isEmpty());

    QByteArray bytes = ::junk(5000, 1) + clean;
    const qsizetype middle = 5000 + clean.size() / 2 + 77;
    bytes.insert(middle, ::junk(3000, 2));
    const Decoding d = decodeAll(codec, bytes, runSize);
    QVERIFY(!d.runaway);
    QVERIFY(!d.formats.isEmpty());
    const AudioFormat format = d.formats.last();
    QCOMPARE(format.sampleRate, rate);
    QCOMPARE(format.channels, channels);

    // A false header in the junk may swallow what its frame length covers, up to the longest
    // frame (8191 bytes in ADTS, less in MPEG audio), and a frame on each side; so at most
    // that much of the stream per spot of junk is lost.
    const Decoding reference = decodeAll(codec, clean);
    const qint64 longestFrameSamples =
        8192 * reference.framesPerChannel() / clean.size() +
        2 * (codec == Codec::Mp3 ? mp3FrameSamples : aacFrameSamples);
    const qint64 lost = reference.framesPerChannel() - d.framesPerChannel();
    QVERIFY2(qAbs(lost) <= 2 * longestFrameSamples,
             qPrintable(QStringLiteral("%1 samples lost").arg(lost)));
    // The last second is the tone again.
    const qint64 end = (d.pcm.size() - d.formatAt.last()) / format.bytesPerFrame();
    const QByteArray after = d.pcm.mid(d.formatAt.last());
    const double hz = pitch(after, format, 0, end - rate - rate / 10, end - rate / 10);
    QVERIFY2(qAbs(hz - toneFrequency) < 2, qPrintable(QStringLiteral("%1 Hz").arg(hz)));

    // Junk alone: no crash, no endless decoding.
    const Decoding noise = decodeAll(codec, ::junk(200000, 3), 4096);
    QVERIFY(!noise.runaway);
}

void TestAudioDecoder::resetDropsTheLastStream_data()
{
    QTest::addColumn<Codec>("codec");
    QTest::addColumn<int>("firstRate");
    QTest::addColumn<int>("secondRate");
    QTest::addColumn<int>("secondChannels");

    QTest::newRow("mp3") << Codec::Mp3 << 44100 << 22050 << 1;
    QTest::newRow("aac") << Codec::Aac << 44100 << 48000 << 2;
}

// A stream stopped with input still held; after reset() the next stream starts with
// NewFormat at its own rate, and decodes as on a fresh decoder: nothing of the first is left.
void TestAudioDecoder::resetDropsTheLastStream()
{
    QFETCH(Codec, codec);
    QFETCH(int, firstRate);
    QFETCH(int, secondRate);
    QFETCH(int, secondChannels);
    const QByteArray first = media(codec, firstRate, 1);
    const QByteArray second = media(codec, secondRate, secondChannels);
    QVERIFY(!first.isEmpty() && !second.isEmpty());

    const std::unique_ptr<AudioDecoder> decoder = makeDecoder(codec);
    QVERIFY(decoder->isValid());
    decoder->feed(first);
    QByteArray pcm;
    AudioDecoder::Status status = AudioDecoder::NewFormat;
    while (status == AudioDecoder::NewFormat)
        status = decoder->decode(&pcm, 4096);
    QCOMPARE(status, AudioDecoder::Output);
    QCOMPARE(decoder->format().sampleRate, firstRate);

    decoder->reset();
    QVERIFY(!decoder->format().isValid());
    Decoding d;
    feedInRuns(*decoder, second, 1000, 65536, &d);
    QVERIFY(!d.runaway);
    QCOMPARE(d.formats.size(), 1);
    QCOMPARE(d.formatAt.first(), 0);
    QCOMPARE(d.formats.first().sampleRate, secondRate);
    QCOMPARE(d.formats.first().channels, secondChannels);
    QVERIFY(d.pcm == decodeAll(codec, second).pcm);
}

void TestAudioDecoder::formatChangeMidStream_data()
{
    QTest::addColumn<Codec>("codec");
    QTest::addColumn<int>("runSize");

    QTest::newRow("mp3, whole") << Codec::Mp3 << (1 << 30);
    QTest::newRow("mp3, 417-byte runs") << Codec::Mp3 << 417;
    QTest::newRow("aac, whole") << Codec::Aac << (1 << 30);
    QTest::newRow("aac, 417-byte runs") << Codec::Aac << 417;
}

// One stream, then another of a different rate and channel count without a reset: the
// decoder reports the new format where its audio starts.
void TestAudioDecoder::formatChangeMidStream()
{
    QFETCH(Codec, codec);
    QFETCH(int, runSize);
    const int firstRate = codec == Codec::Mp3 ? 22050 : 44100;
    const QByteArray first = media(codec, firstRate, 1);
    const QByteArray second = media(codec, 48000, 2);
    QVERIFY(!first.isEmpty() && !second.isEmpty());

    const Decoding d = decodeAll(codec, first + second, runSize);
    QVERIFY(!d.runaway);
    QCOMPARE(d.formats.size(), 2);
    QCOMPARE(d.formats.at(0).sampleRate, firstRate);
    QCOMPARE(d.formats.at(0).channels, 1);
    QCOMPARE(d.formats.at(1).sampleRate, 48000);
    QCOMPARE(d.formats.at(1).channels, 2);

    // Each part about as long as on its own (the join may cost or add a frame), and the
    // second part is the tone.
    const qint64 firstSamples = d.formatAt.at(1) / d.formats.at(0).bytesPerFrame();
    const qint64 secondSamples = (d.pcm.size() - d.formatAt.at(1)) / 4;
    const qint64 frame = codec == Codec::Mp3 ? mp3FrameSamples : aacFrameSamples;
    QVERIFY(qAbs(firstSamples - decodeAll(codec, first).framesPerChannel()) <= 2 * frame);
    QVERIFY(qAbs(secondSamples - decodeAll(codec, second).framesPerChannel()) <= 2 * frame);
    const QByteArray after = d.pcm.mid(d.formatAt.at(1));
    const double hz = pitch(after, d.formats.at(1), 1, 4800, secondSamples - 4800);
    QVERIFY2(qAbs(hz - toneFrequency) < 2, qPrintable(QStringLiteral("%1 Hz").arg(hz)));
}

QTEST_GUILESS_MAIN(TestAudioDecoder)
#include "tst_audiodecoder.moc"
