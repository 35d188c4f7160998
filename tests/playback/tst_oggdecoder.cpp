// The Ogg decoder over songs made by oggenc and opusenc and sent back to back, as an Ogg
// station sends them: each chain decodes to exactly as many samples as went into its encoder
// (ffmpeg's command trims some Vorbis files' ends by a block too many; libvorbis's oggdec gives
// the encoder's count, as this decoder does), to the same PCM as ffmpeg's decode of the file,
// whatever the runs the bytes come in; a chain of another rate reports its format first, one
// of the same format follows without a break; a chain that cannot be decoded is skipped.
#include "playback/oggdecoder.h"
#include "tests/media/oggfixture.h"
#include "tests/support/testmode.h"

#include <QTemporaryDir>
#include <QTest>

namespace
{

// What a decoder made of a stream fed in runs: the PCM of each stretch of one format.
struct Decoded {
    QList<AudioFormat> formats;
    QList<QByteArray> pcm;
    int errors = 0;
};

Decoded decodeAll(AudioDecoder &decoder, const QByteArray &stream, int runSize)
{
    Decoded d;
    QByteArray chunk;
    for (qint64 at = 0; at < stream.size(); at += runSize) {
        decoder.feed(
            QByteArrayView(stream.constData() + at, qMin<qint64>(runSize, stream.size() - at)));
        for (;;) {
            const AudioDecoder::Status status = decoder.decode(&chunk, 8192);
            if (status == AudioDecoder::NeedMore)
                break;
            if (status == AudioDecoder::NewFormat) {
                d.formats.append(decoder.format());
                d.pcm.append(QByteArray());
            } else if (status == AudioDecoder::Output) {
                if (d.pcm.isEmpty())
                    return d; // audio before its format: a fault the caller sees
                d.pcm.last() += chunk;
            } else {
                ++d.errors;
            }
        }
    }
    return d;
}

} // namespace

class TestOggDecoder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void chainsDecodeAsFfmpegDoes_data();
    void chainsDecodeAsFfmpegDoes();
    void undecodableChainSkipped();

private:
    QTemporaryDir dir;
    // name -> file bytes, and ffmpeg's decode of it as interleaved 16-bit
    QHash<QString, QByteArray> files;
    QHash<QString, QByteArray> reference;
    // name -> bytes of the PCM that went into its encoder
    QHash<QString, qsizetype> pcmBytes;
};

void TestOggDecoder::initTestCase()
{
    if (!OggFixture::encodersFound())
        QSKIP("oggenc, opusenc, sox and ffmpeg are needed (scripts/deps.sh installs them)");
    QVERIFY(dir.isValid());
    struct Song {
        QString name;
        int rate;
        int channels;
        int hz;
    };
    const QList<Song> songs = {{"a.ogg", 44100, 2, 440},
                               {"b.opus", 48000, 2, 660},
                               {"c.ogg", 44100, 2, 550},
                               {"d.ogg", 22050, 1, 330}};
    for (const Song &s : songs) {
        const OggFixture::Encoded e = OggFixture::encodeTone(dir.path(), s.name, s.rate, s.channels,
                                                             s.hz, 2.3, "Tone", s.name);
        QVERIFY(!e.bytes.isEmpty());
        files[s.name] = e.bytes;
        pcmBytes[s.name] = e.pcmBytes;
        QByteArray pcm;
        QVERIFY(
            OggFixture::runTool("ffmpeg", {"-v", "error", "-i", e.path, "-f", "s16le", "-"}, &pcm));
        QVERIFY(!pcm.isEmpty());
        reference[s.name] = pcm;
    }
}

void TestOggDecoder::chainsDecodeAsFfmpegDoes_data()
{
    QTest::addColumn<QStringList>("songs");
    QTest::addColumn<int>("runSize");
    // The stretches of one format expected, each the songs it joins.
    QTest::addColumn<QList<QStringList>>("stretches");

    QTest::newRow("Vorbis, Opus, Vorbis in small runs")
        << QStringList{"a.ogg", "b.opus", "c.ogg"} << 997
        << QList<QStringList>{{"a.ogg"}, {"b.opus"}, {"c.ogg"}};
    QTest::newRow("two Vorbis songs of one format: no break")
        << QStringList{"a.ogg", "c.ogg"} << 65536 << QList<QStringList>{{"a.ogg", "c.ogg"}};
    QTest::newRow("mono 22050 between stereo songs")
        << QStringList{"a.ogg", "d.ogg", "c.ogg"} << 4096
        << QList<QStringList>{{"a.ogg"}, {"d.ogg"}, {"c.ogg"}};
    QTest::newRow("byte by byte") << QStringList{"b.opus", "a.ogg"} << 1
                                  << QList<QStringList>{{"b.opus"}, {"a.ogg"}};
}

void TestOggDecoder::chainsDecodeAsFfmpegDoes()
{
    QFETCH(QStringList, songs);
    QFETCH(int, runSize);
    QFETCH(QList<QStringList>, stretches);
    QByteArray stream;
    for (const QString &s : songs)
        stream += files[s];

    OggDecoder decoder;
    QVERIFY(decoder.isValid());
    const Decoded d = decodeAll(decoder, stream, runSize);
    QCOMPARE(d.errors, 0);
    QCOMPARE(d.pcm.size(), stretches.size());
    for (int i = 0; i < stretches.size(); ++i) {
        qsizetype at = 0;
        for (const QString &song : stretches[i]) {
            const QByteArray got = d.pcm[i].mid(at, pcmBytes[song]);
            QCOMPARE(got.size(), pcmBytes[song]);
            const QByteArray &ffmpegPcm = reference[song];
            QVERIFY(ffmpegPcm.size() <= got.size());
            QVERIFY2(got.startsWith(ffmpegPcm), qPrintable(song + " differs from ffmpeg's PCM"));
            at += got.size();
        }
        QCOMPARE(d.pcm[i].size(), at);
    }
    QCOMPARE(decoder.chain().title, songs.last().toUtf8());
}

void TestOggDecoder::undecodableChainSkipped()
{
    // A song cut inside its second page (its headers never complete), then a whole song.
    const QByteArray &a = files["a.ogg"];
    const int second = int(a.indexOf("OggS", 4));
    QVERIFY(second > 0);
    OggDecoder decoder;
    const Decoded d = decodeAll(decoder, a.left(second + 40) + files["c.ogg"], 1500);
    QCOMPARE(d.errors, 0);
    QCOMPARE(d.pcm.size(), 1);
    QCOMPARE(d.pcm[0].size(), pcmBytes["c.ogg"]);
    QVERIFY(d.pcm[0].startsWith(reference["c.ogg"]));
}

QTEST_GUILESS_MAIN(TestOggDecoder)
#include "tst_oggdecoder.moc"
