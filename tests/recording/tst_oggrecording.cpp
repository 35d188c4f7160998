// The song recorder on an Ogg station: chained Vorbis and Opus songs, encoded by oggenc and
// opusenc at test time, cut into one file per chain (or per title inside a chain) that ffmpeg
// and TagLib then read back.
#include "recording/songfile.h"
#include "recording/songrecorder.h"
#include "tests/recording/oggcheck.h"
#include "tests/support/testimages.h"
#include "tests/support/testmode.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <taglib/flacpicture.h>
#include <taglib/opusfile.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

using OggCheck::Song;

namespace
{

// 3 s, 1 s (shorter than the tests' minimum of 2 s) and 3 s.
const QList<Song> &songs(const QString &suffix)
{
    return OggCheck::songsOf(suffix, {3, 1, 3});
}

// One song of 20 s: pages enough to cut between.
const Song &longSong(const QString &suffix)
{
    static const Song none;
    const QList<Song> &made = OggCheck::songsOf(suffix, {20});
    return made.isEmpty() ? none : made.front();
}

// Feeds bytes to the recorder in runs of `run` bytes, as a station's reads come.
void writeInRuns(SongRecorder &recorder, const QByteArray &bytes, int run)
{
    for (qsizetype at = 0; at < bytes.size(); at += run)
        recorder.write(bytes.constData() + at, qMin<qsizetype>(run, bytes.size() - at));
}

struct Kept {
    QString title;
    QString path;
    double seconds = 0;
};

QList<Kept> keptOf(const QSignalSpy &spy)
{
    QList<Kept> kept;
    for (const QList<QVariant> &args : spy)
        kept.append({args.at(1).toString(), args.at(2).toString(), args.at(3).toDouble()});
    return kept;
}

// A recorder on an Ogg station, keeping every song of minimumSeconds into a folder of its own.
struct Recording {
    explicit Recording(int minimumSeconds, bool writeTags = false)
    {
        recorder.setFolder(music.path());
        recorder.setAutoRecord(true);
        recorder.setMinimumSeconds(minimumSeconds);
        recorder.setCodec(Codec::Ogg);
        SongRecorder::RecordOptions options;
        options.writeTags = writeTags;
        recorder.setRecordOptions(options);
    }
    // The station stops: the song in progress ends as at a title, and the recorder finishes.
    QList<Kept> finish()
    {
        recorder.endSong();
        recorder.finish();
        return keptOf(kept);
    }

    QTemporaryDir music;
    SongRecorder recorder;
    QSignalSpy kept{&recorder, &SongRecorder::songKept};
};

// The Vorbis comments of a kept file, as TagLib reads them.
// The picture blocks' count, and the first one's MIME type, width, height and depth.
struct Pictures {
    int count = -1;
    QString mime;
    int width = 0, height = 0, depth = 0;
};

TagLib::Ogg::FieldListMap commentsOf(const QString &path, Pictures *pictures = nullptr)
{
    const QByteArray name = QFile::encodeName(path);
    const auto read = [&](auto &file) {
        if (pictures && file.tag()) {
            const TagLib::List<TagLib::FLAC::Picture *> list = file.tag()->pictureList();
            pictures->count = int(list.size());
            if (!list.isEmpty()) {
                pictures->mime = QString::fromStdString(list.front()->mimeType().to8Bit());
                pictures->width = list.front()->width();
                pictures->height = list.front()->height();
                pictures->depth = list.front()->colorDepth();
            }
        }
        return file.tag() ? file.tag()->fieldListMap() : TagLib::Ogg::FieldListMap();
    };
    if (path.endsWith(QLatin1String(".opus"))) {
        TagLib::Ogg::Opus::File file(name.constData());
        return read(file);
    }
    TagLib::Ogg::Vorbis::File file(name.constData());
    return read(file);
}

QString field(const TagLib::Ogg::FieldListMap &map, const char *key)
{
    return map.contains(key) ? QString::fromStdString(map[key].front().to8Bit(true)) : QString();
}

} // namespace

class TestOggRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chainsBecomeFiles_data();
    void chainsBecomeFiles();
    void codecChangesBetweenChains();
    void titleInsideChainCutsAtNextPage_data();
    void titleInsideChainCutsAtNextPage();
    void chainWithoutTitleGetsItsOwnFile();
    void untitledOpusIsAnOpusFile();
    void chainSentAgainGoesOn_data();
    void chainSentAgainGoesOn();
    void tagsAreVorbisComments_data();
    void tagsAreVorbisComments();
};

void TestOggRecording::initTestCase()
{
    if (!OggFixture::encodersFound())
        QSKIP("oggenc, opusenc, sox and ffmpeg are needed (scripts/deps.sh installs them)");
    QVERIFY(!songs(".ogg").isEmpty());
    QVERIFY(!songs(".opus").isEmpty());
}

void TestOggRecording::chainsBecomeFiles_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("run");
    QTest::newRow("vorbis, pages split across reads") << ".ogg" << 997;
    QTest::newRow("vorbis, large reads") << ".ogg" << 16384;
    QTest::newRow("opus, pages split across reads") << ".opus" << 333;
    QTest::newRow("opus, byte by byte at the joins") << ".opus" << 1;
}

// Each chain is its own file, byte for byte the chain as sent, named by its title with its
// codec's suffix; the chain shorter than the minimum length is not kept.
void TestOggRecording::chainsBecomeFiles()
{
    QFETCH(QString, suffix);
    QFETCH(int, run);
    const QList<Song> &station = songs(suffix);
    Recording recording(2);
    SongRecorder &recorder = recording.recorder;
    QSignalSpy dropped(&recorder, &SongRecorder::droppedShort);
    QSignalSpy problems(&recorder, &SongRecorder::problem);
    recorder.begin();
    for (const Song &song : station) {
        // The stream announces a chain's title before its first page.
        recorder.startSong(song.announced());
        writeInRuns(recorder, song.bytes, run);
    }
    const QList<Kept> files = recording.finish();

    QCOMPARE(problems.size(), 0);
    // The short chain, and the empty audio before the first title.
    QStringList droppedTitles;
    for (const QList<QVariant> &args : dropped)
        droppedTitles << args.at(1).toString();
    QCOMPARE(droppedTitles, (QStringList{QString(), station[1].announced()}));
    QCOMPARE(files.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const Song &song = station[i == 0 ? 0 : 2];
        QCOMPARE(files[i].title, song.announced());
        QVERIFY2(files[i].path.endsWith(suffix), qPrintable(files[i].path));
        QVERIFY2(QFileInfo(files[i].path).fileName().startsWith(song.announced() + u' '),
                 qPrintable(files[i].path));
        QVERIFY(OggCheck::readFile(files[i].path) == song.bytes);
        QVERIFY2(qAbs(files[i].seconds - song.seconds) < 0.05,
                 qPrintable(QString::number(files[i].seconds)));
        double decoded = 0;
        QCOMPARE(OggCheck::ffmpegErrors(files[i].path, &decoded), QString());
        QVERIFY2(qAbs(decoded - song.seconds) < 0.05, qPrintable(QString::number(decoded)));
    }
    // Nothing else is left: no partial file, no untitled file.
    QCOMPARE(QDir(recording.music.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A Vorbis chain followed by an Opus chain and a Vorbis one again: each file takes its own
// chain's codec and suffix, byte for byte its chain.
void TestOggRecording::codecChangesBetweenChains()
{
    const QList<Song> &vorbis = songs(QStringLiteral(".ogg"));
    const QList<Song> &opus = songs(QStringLiteral(".opus"));
    QVERIFY(vorbis.size() == 3 && opus.size() == 3);
    const QList<const Song *> station{&vorbis[0], &opus[2], &vorbis[2]};
    const QStringList suffixes{".ogg", ".opus", ".ogg"};
    Recording recording(2);
    SongRecorder &recorder = recording.recorder;
    QSignalSpy problems(&recorder, &SongRecorder::problem);
    recorder.begin();
    for (const Song *song : station) {
        recorder.startSong(song->announced());
        writeInRuns(recorder, song->bytes, 4096);
    }
    const QList<Kept> files = recording.finish();

    QCOMPARE(problems.size(), 0);
    QCOMPARE(files.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(files[i].title, station[i]->announced());
        QVERIFY2(files[i].path.endsWith(suffixes[i]), qPrintable(files[i].path));
        QVERIFY(OggCheck::readFile(files[i].path) == station[i]->bytes);
        QCOMPARE(OggCheck::ffmpegErrors(files[i].path), QString());
    }
}

void TestOggRecording::titleInsideChainCutsAtNextPage_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("vorbis") << ".ogg";
    QTest::newRow("opus") << ".opus";
}

// A title that comes inside a chain (an ICY title beside the Ogg pages) ends the song before
// the chain's next page; the next song starts with the chain's header pages again, its pages
// numbered on from them, its granule positions as sent.
void TestOggRecording::titleInsideChainCutsAtNextPage()
{
    QFETCH(QString, suffix);
    const Song &song = longSong(suffix);
    const QList<QByteArray> pages = OggCheck::pagesOf(song.bytes);
    QVERIFY2(pages.size() > 6, qPrintable(QString::number(pages.size())));
    Recording recording(1);
    SongRecorder &recorder = recording.recorder;
    recorder.begin();
    recorder.startSong(song.announced());
    const qsizetype half = song.bytes.size() / 2;
    writeInRuns(recorder, song.bytes.first(half), 4096);
    recorder.startSong(QStringLiteral("Other Band - Second Half"));
    writeInRuns(recorder, song.bytes.sliced(half), 4096);

    const QList<Kept> files = recording.finish();
    QCOMPARE(files.size(), 2);
    const QList<QByteArray> first = OggCheck::pagesOf(OggCheck::readFile(files[0].path));
    const QList<QByteArray> second = OggCheck::pagesOf(OggCheck::readFile(files[1].path));
    // Every page of the chain is in one file or the other, the headers in both.
    // The identification page, and the comment page (with Vorbis's setup header).
    constexpr int headers = 2;
    QVERIFY(first.size() > headers && second.size() > headers);
    QCOMPARE(first.size() + second.size() - headers, pages.size());
    QCOMPARE(first, pages.first(first.size()));
    for (int i = 0; i < headers; ++i)
        QCOMPARE(second[i], pages[i]);
    for (qsizetype i = headers; i < second.size(); ++i) {
        const QByteArray &sent = pages[first.size() + i - headers];
        QCOMPARE(OggCheck::sequenceOf(second[i]), quint32(i));
        QCOMPARE(OggCheck::granuleOf(second[i]), OggCheck::granuleOf(sent));
        // Only the sequence number and the checksum differ.
        QCOMPARE(second[i].sliced(27), sent.sliced(27));
    }
    for (const Kept &file : files)
        QCOMPARE(OggCheck::ffmpegErrors(file.path), QString());
    QVERIFY2(qAbs(files[0].seconds + files[1].seconds - song.seconds) < 0.05,
             qPrintable(QString::number(files[0].seconds + files[1].seconds)));
}

// A station that starts a chain without a title of its own: the chain is still a file of its
// own, under the title before.
void TestOggRecording::chainWithoutTitleGetsItsOwnFile()
{
    const QList<Song> &station = songs(".ogg");
    Recording recording(2);
    recording.recorder.begin();
    recording.recorder.startSong(station[0].announced());
    writeInRuns(recording.recorder, station[0].bytes + station[2].bytes, 5000);
    const QList<Kept> files = recording.finish();
    QCOMPARE(files.size(), 2);
    QVERIFY(OggCheck::readFile(files[0].path) == station[0].bytes);
    QVERIFY(OggCheck::readFile(files[1].path) == station[2].bytes);
    QCOMPARE(files[1].title, station[0].announced());
}

// The audio before a station's first title is named by its chain's codec too.
void TestOggRecording::untitledOpusIsAnOpusFile()
{
    const Song &song = songs(".opus").at(0);
    Recording recording(2);
    recording.recorder.begin();
    writeInRuns(recording.recorder, song.bytes, 4096);
    const QList<Kept> files = recording.finish();
    QCOMPARE(files.size(), 1);
    QCOMPARE(QFileInfo(files[0].path).fileName(), QStringLiteral("untitled.opus"));
    QVERIFY(OggCheck::readFile(files[0].path) == song.bytes);
}

void TestOggRecording::chainSentAgainGoesOn_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("vorbis") << ".ogg";
    QTest::newRow("opus") << ".opus";
}

// A station connected again sends the chain playing from its header pages on (icecast2 does):
// with no new title the song goes on in its file, the headers not written twice.
void TestOggRecording::chainSentAgainGoesOn()
{
    QFETCH(QString, suffix);
    const Song &song = longSong(suffix);
    const QList<QByteArray> pages = OggCheck::pagesOf(song.bytes);
    constexpr int headers = 2;
    QVERIFY(pages.size() > headers + 4);
    QByteArray headerPages;
    for (int i = 0; i < headers; ++i)
        headerPages += pages[i];
    const qsizetype split = headers + (pages.size() - headers) / 2;
    QByteArray before;
    QByteArray after;
    for (qsizetype i = headers; i < pages.size(); ++i)
        (i < split ? before : after) += pages[i];
    Recording recording(1);
    recording.recorder.begin();
    recording.recorder.startSong(song.announced());
    writeInRuns(recording.recorder, headerPages + before, 3000);
    writeInRuns(recording.recorder, headerPages + after, 3000);
    const QList<Kept> files = recording.finish();
    QCOMPARE(files.size(), 1);
    QVERIFY(OggCheck::readFile(files[0].path) == song.bytes);
}

void TestOggRecording::tagsAreVorbisComments_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("vorbis") << ".ogg";
    QTest::newRow("opus") << ".opus";
}

// With tags on, the kept song's comments name the title, artist and station, the cover is a
// METADATA_BLOCK_PICTURE, and the file still decodes whole.
void TestOggRecording::tagsAreVorbisComments()
{
    QFETCH(QString, suffix);
    const Song &song = songs(suffix).at(0);
    Recording recording(2, true);
    SongRecorder &recorder = recording.recorder;
    recorder.setStation(QStringLiteral("Ogg Radio"), QStringLiteral("http://127.0.0.1:1/ogg"));
    QSignalSpy notices(&recorder, &SongRecorder::notice);
    recorder.begin();
    recorder.startSong(QStringLiteral("Tagged Band - Tagged Sóng"));
    QImage cover(40, 30, QImage::Format_ARGB32);
    cover.fill(Qt::red);
    recorder.setCover(TestImages::encoded(cover, "PNG"));
    writeInRuns(recorder, song.bytes, 8192);
    const QList<Kept> files = recording.finish();

    QCOMPARE(notices.size(), 0);
    QCOMPARE(files.size(), 1);
    const QString path = files[0].path;
    Pictures pictures;
    const TagLib::Ogg::FieldListMap comments = commentsOf(path, &pictures);
    QCOMPARE(field(comments, "ARTIST"), QStringLiteral("Tagged Band"));
    QCOMPARE(field(comments, "TITLE"), QStringLiteral("Tagged Sóng"));
    QCOMPARE(field(comments, "RADIOSTATION"), QStringLiteral("Ogg Radio"));
    // The station's own comments of the song are replaced, not doubled.
    QCOMPARE(comments["TITLE"].size(), 1u);
    // Its size and depth as the PNG's header gives them: 8-bit RGBA.
    QCOMPARE(pictures.count, 1);
    QCOMPARE(pictures.mime, QStringLiteral("image/png"));
    QCOMPARE(pictures.width, 40);
    QCOMPARE(pictures.height, 30);
    QCOMPARE(pictures.depth, 32);
    QCOMPARE(OggCheck::ffmpegErrors(path), QString());
}

QTEST_GUILESS_MAIN(TestOggRecording)
#include "tst_oggrecording.moc"
