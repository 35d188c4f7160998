// The Ogg song splitter: songs of oggenc and opusenc sent back to back come out byte for byte
// as the encoders wrote them; a song cut inside a chain (a title without a new chain) starts
// with the chain's header pages, numbers its pages from 0 with valid checksums, keeps the
// granule positions as sent, and both halves play in ffmpeg without an error; pages that
// belong to no song (a chain whose headers never complete, a grouped stream) are left out.
#include "media/oggreader.h"
#include "media/oggsongs.h"
#include "tests/media/oggfixture.h"
#include "tests/support/testmode.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace OggFixture;

namespace
{

struct Song {
    Ogg::ChainInfo chain;
    QByteArray headerPages;
    QByteArray bytes;
    double seconds = -1; // -1 while the song has not ended
};

// Reads the stream in runs and splits it; cutAfterPages: call cutAtNextPage() `cuts` times
// after that many pages of the stream (0: never).
QList<Song> split(const QByteArray &stream, int runSize, int cutAfterPages = 0, int cuts = 1)
{
    Ogg::Reader reader;
    Ogg::SongSplitter splitter;
    QList<Song> songs;
    int pages = 0;
    auto drain = [&] {
        Ogg::SongSplitter::Output out;
        while (splitter.next(out)) {
            switch (out.kind) {
            case Ogg::SongSplitter::Output::Kind::SongBegins:
                songs.append(Song{out.chain, out.bytes, out.bytes});
                break;
            case Ogg::SongSplitter::Output::Kind::Bytes:
                songs.last().bytes += out.bytes;
                break;
            case Ogg::SongSplitter::Output::Kind::SongEnds:
                songs.last().seconds = out.seconds;
                break;
            }
        }
    };
    for (qint64 at = 0; at < stream.size(); at += runSize) {
        reader.feed(stream.constData() + at, qMin<qint64>(runSize, stream.size() - at));
        Ogg::Reader::Item item;
        while (reader.next(item)) {
            splitter.take(item);
            if (item.kind == Ogg::Reader::Item::Kind::Page && ++pages == cutAfterPages)
                for (int i = 0; i < cuts; ++i)
                    splitter.cutAtNextPage();
        }
        drain();
    }
    splitter.finish();
    drain();
    return songs;
}

// The pages of a file: their sequence numbers and granule positions, and whether every
// checksum held.
struct PageList {
    QList<quint32> sequence;
    QList<qint64> granules;
    bool intact = true;
};

PageList pagesOf(const QByteArray &file)
{
    PageList list;
    Ogg::Reader reader;
    reader.feed(file.constData(), file.size());
    Ogg::Reader::Item item;
    while (reader.next(item)) {
        if (item.kind != Ogg::Reader::Item::Kind::Page)
            continue;
        const auto *h = reinterpret_cast<const uchar *>(item.bytes.constData());
        list.sequence.append(quint32(h[18]) | quint32(h[19]) << 8 | quint32(h[20]) << 16 |
                             quint32(h[21]) << 24);
        list.granules.append(item.granule);
    }
    list.intact = reader.skippedBytes() == 0;
    return list;
}

// ffmpeg reads the whole file without a word on its error channel.
bool playsCleanly(const QString &path)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
            {"-v", "error", "-i", path, "-f", "null", "-"});
    return p.waitForFinished(60000) && p.exitCode() == 0 && p.readAll().trimmed().isEmpty();
}

} // namespace

class TestOggSongs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void chainsAreSongs();
    void titleInsideAChain();
    void pagesOfNoSong();
    void cutWithoutSong();
};

void TestOggSongs::initTestCase()
{
    // The songs are made in temporary folders; no standard location is the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestOggSongs::chainsAreSongs()
{
    if (!encodersFound())
        QSKIP("oggenc, opusenc, sox and ffmpeg are needed (scripts/deps.sh installs them)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QList<Encoded> sent = {
        encodeTone(dir.path(), "a.ogg", 44100, 2, 440, 2.5, "Artist A", "Song A"),
        encodeTone(dir.path(), "b.opus", 48000, 2, 550, 1.5, "Artist B", "Song B"),
        encodeTone(dir.path(), "c.ogg", 22050, 1, 660, 2, "Artist C", "Song C")};
    QByteArray stream;
    for (const Encoded &e : sent) {
        QVERIFY(!e.bytes.isEmpty());
        stream += e.bytes;
    }
    const QList<double> seconds = {2.5, 1.5, 2};
    for (int run : {501, 65536}) {
        const QList<Song> songs = split(stream, run);
        QCOMPARE(songs.size(), sent.size());
        for (int i = 0; i < songs.size(); ++i) {
            QCOMPARE(songs[i].bytes, sent[i].bytes);
            QCOMPARE(songs[i].chain.title, QByteArray("Song ") + char('A' + i));
            QCOMPARE(songs[i].seconds, seconds[i]);
        }
    }
}

void TestOggSongs::titleInsideAChain()
{
    if (!encodersFound())
        QSKIP("oggenc, opusenc, sox and ffmpeg are needed (scripts/deps.sh installs them)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &name : {QStringLiteral("long.ogg"), QStringLiteral("long.opus")}) {
        const Encoded e = encodeTone(dir.path(), name, name.endsWith("opus") ? 48000 : 44100, 2,
                                     440, 20, "Artist", "Long");
        QVERIFY(!e.bytes.isEmpty());
        const PageList original = pagesOf(e.bytes);
        QVERIFY(original.sequence.size() > 8);
        const int cutAt = int(original.sequence.size()) / 2;

        const QList<Song> songs = split(e.bytes, 777, cutAt);
        QCOMPARE(songs.size(), 2);
        QVERIFY(songs[0].bytes.size() + songs[1].bytes.size() > e.bytes.size());
        // The first half is what the encoder wrote, up to the cut.
        QVERIFY(e.bytes.startsWith(songs[0].bytes));
        const PageList second = pagesOf(songs[1].bytes);
        QVERIFY(second.intact);
        QCOMPARE(second.sequence.first(), 0u);
        for (int i = 1; i < second.sequence.size(); ++i)
            QCOMPARE(second.sequence[i], second.sequence[i - 1] + 1);
        // The chain's header pages as the encoder wrote them, then its pages from the cut with
        // their granule positions.
        QVERIFY(e.bytes.startsWith(songs[1].headerPages));
        QVERIFY(songs[1].bytes.startsWith(songs[1].headerPages));
        const int headers = int(pagesOf(songs[1].headerPages).sequence.size());
        QVERIFY(headers >= 2);
        QCOMPARE(second.granules.mid(headers), original.granules.mid(cutAt));
        QVERIFY(songs[0].seconds > 0.5 && songs[1].seconds > 0.5);
        QVERIFY(qAbs(songs[0].seconds + songs[1].seconds - 20.0) < 1e-9);

        for (int i = 0; i < 2; ++i) {
            const QString path = dir.filePath(QStringLiteral("half%1-").arg(i) + name);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(songs[i].bytes);
            f.close();
            QVERIFY2(playsCleanly(path), qPrintable(path));
        }
    }
}

void TestOggSongs::pagesOfNoSong()
{
    // A chain whose setup header never comes, a song grouped with a stream of no known codec,
    // then a whole song.
    Writer cut(1);
    cut.packet(vorbisId(), true);
    cut.packet(vorbisComment({"TITLE=Cut"}), true);
    Writer skeleton(2);
    skeleton.packet(QByteArray("fishead\0", 8) + QByteArray(56, '\0'), true);
    Writer grouped(3);
    grouped.packet(vorbisId(), true);
    grouped.packet(vorbisComment({"TITLE=Grouped"}));
    grouped.packet(vorbisSetup(), true);
    grouped.packet(QByteArray(300, 'g'), false, true);
    const QByteArray whole = vorbisChain(4, "W", "Whole", 10);

    const QList<Song> songs = split(cut.bytes + skeleton.bytes + grouped.bytes + whole, 100);
    QCOMPARE(songs.size(), 2);
    QCOMPARE(songs[0].chain.title, QByteArray("Grouped"));
    QCOMPARE(songs[0].bytes, grouped.bytes); // the skeleton's pages left out
    QCOMPARE(songs[1].bytes, whole);
}

void TestOggSongs::cutWithoutSong()
{
    Ogg::SongSplitter splitter;
    splitter.cutAtNextPage();
    splitter.finish();
    Ogg::SongSplitter::Output out;
    QVERIFY(!splitter.next(out));

    // A cut asked for twice before the next page makes one cut.
    const QList<Song> songs = split(vorbisChain(5, "A", "T", 30), 50, 4, 2);
    QCOMPARE(songs.size(), 2);
}

QTEST_GUILESS_MAIN(TestOggSongs)
#include "tst_oggsongs.moc"
