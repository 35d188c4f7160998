// FFmpeg is loaded by its first call, not at start: the programs list none of its libraries,
// and a process linked as they are decodes MP3 without it and AAC with it, loaded then. The
// recorder loads no sound output and no Qt Gui either.
#include "playback/audiodecoder.h"
#include "tests/support/testmedia.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

namespace
{

const char *const ffmpegLibraries[] = {"libavformat.so", "libavcodec.so", "libavutil.so",
                                       "libswresample.so"};

QByteArray loadedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// Decodes all of bytes; the PCM and the format the decoder reported.
QByteArray decodeAll(AudioDecoder *decoder, const QByteArray &bytes, AudioFormat *format)
{
    decoder->feed(bytes);
    QByteArray pcm;
    for (int calls = 0; calls < 100000; ++calls) {
        QByteArray out;
        const AudioDecoder::Status status = decoder->decode(&out, 65536);
        if (status == AudioDecoder::NeedMore)
            break;
        if (status == AudioDecoder::NewFormat)
            *format = decoder->format();
        pcm += out;
    }
    return pcm;
}

qint64 sumOfSquares(const QByteArray &pcm)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    qint64 sum = 0;
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        sum += qint64(samples[i]) * samples[i];
    return sum;
}

} // namespace

class TestFfmpegOnDemand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void programsNeedNoFfmpeg_data();
    void programsNeedNoFfmpeg();
    void aacDecodesAfterMp3();
};

void TestFfmpegOnDemand::programsNeedNoFfmpeg_data()
{
    QTest::addColumn<QString>("program");
    // Besides FFmpeg's: libraries the program must not need either, nor any library it needs.
    QTest::addColumn<QStringList>("alsoAbsent");
    QTest::newRow("window") << QStringLiteral(TUNECATCH_PROGRAM) << QStringList();
    // The recorder plays nothing and shows nothing: the player, its sound output and Qt Gui
    // (with the GL, X11, D-Bus and font libraries it loads) stay out of it.
    QTest::newRow("tunecatch-record")
        << QStringLiteral(TUNECATCH_RECORD_TOOL)
        << QStringList({QStringLiteral("libpulse.so"), QStringLiteral("libQt6Multimedia.so"),
                        QStringLiteral("libQt6Gui.so"), QStringLiteral("libQt6DBus.so"),
                        QStringLiteral("libGLX.so"), QStringLiteral("libEGL.so"),
                        QStringLiteral("libX11.so"), QStringLiteral("libfreetype.so"),
                        QStringLiteral("libfontconfig.so")});
}

// A call of an FFmpeg function that has no on-demand stand-in links the library again, and
// every start then loads FFmpeg and all it brings.
void TestFfmpegOnDemand::programsNeedNoFfmpeg()
{
    QFETCH(QString, program);
    QFETCH(QStringList, alsoAbsent);
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), program});
    QVERIFY(readelf.waitForFinished(30000));
    QCOMPARE(readelf.exitCode(), 0);
    const QByteArray dynamic = readelf.readAllStandardOutput();
    QVERIFY2(dynamic.contains("libQt6Core.so"), dynamic.constData());
    for (const char *library : ffmpegLibraries)
        QVERIFY2(!dynamic.contains(library), qPrintable(program + " needs " + library));
    for (const QString &library : alsoAbsent)
        QVERIFY2(!dynamic.contains(library.toLatin1()), qPrintable(program + " needs " + library));

    // Nor does anything it needs, down the whole tree the loader would load at start.
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {program});
    QVERIFY(ldd.waitForFinished(30000));
    QCOMPARE(ldd.exitCode(), 0);
    const QByteArray loaded = ldd.readAllStandardOutput();
    QVERIFY2(loaded.contains("libQt6Core.so"), loaded.constData());
    for (const QString &library : alsoAbsent)
        QVERIFY2(!loaded.contains(library.toLatin1()),
                 qPrintable(program + " loads " + library + " at start"));
}

void TestFfmpegOnDemand::aacDecodesAfterMp3()
{
    const QByteArray mp3 = TestMedia::toneMp3(440, 1);
    const QByteArray aac = TestMedia::toneAac(440, 1);
    QVERIFY(!mp3.isEmpty() && !aac.isEmpty());
    for (const char *library : ffmpegLibraries)
        QVERIFY2(!loadedLibraries().contains(library), library);

    AudioFormat format;
    auto mp3Decoder = makeDecoder(Codec::Mp3);
    QVERIFY(mp3Decoder->isValid());
    const QByteArray mp3Pcm = decodeAll(mp3Decoder.get(), mp3, &format);
    QVERIFY(format == (AudioFormat{44100, 2}));
    QVERIFY(mp3Pcm.size() > 44100 * 4 * 9 / 10);
    // MP3 alone never loads FFmpeg.
    for (const char *library : ffmpegLibraries)
        QVERIFY2(!loadedLibraries().contains(library), library);

    format = AudioFormat();
    auto aacDecoder = makeDecoder(Codec::Aac);
    QVERIFY(aacDecoder->isValid());
    const QByteArray aacPcm = decodeAll(aacDecoder.get(), aac, &format);
    QVERIFY(format == (AudioFormat{44100, 2}));
    // A second of the tone (less the encoder's priming, plus a frame or two).
    QVERIFY2(aacPcm.size() > 44100 * 4 * 9 / 10 && aacPcm.size() < 44100 * 4 * 11 / 10,
             QByteArray::number(aacPcm.size()).constData());
    // The tone, not silence or noise: ffmpeg's sine is 1/8 of full scale, spread over two
    // channels at -3 dB, an RMS of about 2048.
    const double rms = std::sqrt(double(sumOfSquares(aacPcm)) / double(aacPcm.size() / 2));
    QVERIFY2(rms > 1700 && rms < 2400, QByteArray::number(rms).constData());
    const QByteArray loaded = loadedLibraries();
    QVERIFY(loaded.contains("libavcodec.so") && loaded.contains("libswresample.so"));
}

QTEST_GUILESS_MAIN(TestFfmpegOnDemand)
#include "tst_ffmpegondemand.moc"
