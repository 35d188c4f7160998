#include "engine/buffersong.h"
#include "media/mp3frame.h"
#include "playback/rollingbuffer.h"
#include "recording/songrecorder.h"
#include "tests/support/testimages.h"
#include "tests/support/testmedia.h"

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// A song saved from the rolling buffer after it played is the file that recording it live
// would have made: the same recorder path, the same cuts, byte for byte; a song partly gone
// from the buffer is not offered.
class TestBufferSong : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void savedAfterItPlayedIsTheLiveFile_data();
    void savedAfterItPlayedIsTheLiveFile();
    void songPartlyGoneIsNotOffered();
    void theCoverItShowedIsTagged();

private:
    // The stream received into the buffer as the player does: its frames' times and titles.
    void fill(RollingBuffer &buffer) const;

    QByteArray stream;
    // The titles' offsets in stream: three songs, at no frame boundary.
    QList<qint64> titleAt;
    const QStringList titles{"Band - First", "Band - Second", "Band - Third"};
    const QDateTime when = QDateTime(QDate(2026, 5, 1), QTime(12, 0));
};

namespace
{

// The one song file the recorder kept in the folder.
QByteArray keptFile(const QString &folder, QString *name = nullptr)
{
    const QStringList files = QDir(folder).entryList({"*.mp3"}, QDir::Files);
    if (files.size() != 1)
        return QByteArray("files: ") + files.join(',').toUtf8();
    if (name)
        *name = files.first();
    QFile f(folder + '/' + files.first());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void configure(SongRecorder &r, const QString &folder, bool frames, int silence)
{
    r.setFolder(folder);
    r.setMinimumSeconds(5);
    r.setCodec(Codec::Mp3);
    r.setStation(QStringLiteral("Demo FM"), QStringLiteral("http://127.0.0.1:1/"));
    SongRecorder::RecordOptions o;
    o.cutAtFrames = frames;
    o.silenceSeconds = silence;
    r.setRecordOptions(o);
}

} // namespace

void TestBufferSong::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    for (const int f : {440, 660, 880}) {
        const QByteArray mp3 = TestMedia::toneMp3(f, 10);
        QVERIFY(!mp3.isEmpty());
        titleAt << stream.size() + (titleAt.isEmpty() ? 0 : 1001 + 211 * titleAt.size());
        stream += mp3;
    }
}

void TestBufferSong::fill(RollingBuffer &buffer) const
{
    Mp3Frame::FrameScanner scanner;
    double seconds = 0;
    qint64 at = 0;
    for (int i = 0; i <= titles.size(); ++i) {
        const qint64 to = i < titles.size() ? titleAt[i] : stream.size();
        for (; at < to; at += qMin<qint64>(8192, to - at)) {
            const qint64 n = qMin<qint64>(8192, to - at);
            buffer.append(QByteArrayView(stream.constData() + at, n));
            scanner.feed(stream.constData() + at, n);
            Mp3Frame::Frame frame;
            while (scanner.next(&frame)) {
                buffer.markTime(frame.offset, seconds);
                seconds += frame.header.seconds();
            }
        }
        if (i < titles.size())
            buffer.markTitle(titles[i], QUrl(), when);
    }
}

void TestBufferSong::savedAfterItPlayedIsTheLiveFile_data()
{
    QTest::addColumn<bool>("frames");
    QTest::addColumn<int>("silence");
    QTest::addColumn<int>("song");
    QTest::newRow("bytes between titles") << false << 0 << 1;
    QTest::newRow("frame cuts") << true << 0 << 1;
    QTest::newRow("frame cuts, silence search") << true << 3 << 1;
    QTest::newRow("the song still playing") << true << 0 << 2;
    QTest::newRow("the first song, from the buffer's start") << true << 0 << 0;
}

void TestBufferSong::savedAfterItPlayedIsTheLiveFile()
{
    QFETCH(bool, frames);
    QFETCH(int, silence);
    QFETCH(int, song);
    QTemporaryDir work;

    // Live: the whole stream through the recorder, the song saved while it plays.
    {
        SongRecorder live;
        configure(live, work.path() + "/live", frames, silence);
        live.begin();
        qint64 at = 0;
        for (int i = 0; i <= titles.size(); ++i) {
            const qint64 to = i < titles.size() ? titleAt[i] : stream.size();
            live.write(stream.constData() + at, to - at);
            live.addSeconds(double(to - at) / 16000.0);
            at = to;
            if (i < titles.size()) {
                const quint64 n = live.startSong(titles[i], when);
                if (i == song)
                    live.saveSong(n);
            }
        }
        live.finish(false);
    }

    // Afterwards: the same stream held in a buffer, the song saved from it.
    RollingBuffer buffer(100 << 20, 3600);
    fill(buffer);
    const std::optional<BufferedSong> held = takeBufferedSong(buffer, titleAt[song], 11);
    QVERIFY(held);
    QCOMPARE(held->title, titles[song]);
    QCOMPARE(held->ended, song + 1 < titles.size());
    SongRecorder later;
    configure(later, work.path() + "/later", frames, silence);
    QSignalSpy kept(&later, &SongRecorder::songKept);
    recordBufferedSong(later, *held);
    QCOMPARE(kept.count(), 1);
    QCOMPARE(kept.at(0).at(1).toString(), titles[song]);

    QString liveName;
    QString laterName;
    const QByteArray liveFile = keptFile(work.path() + "/live", &liveName);
    const QByteArray laterFile = keptFile(work.path() + "/later", &laterName);
    QCOMPARE(laterName, liveName);
    QVERIFY2(
        laterFile == liveFile,
        qPrintable(
            QStringLiteral("%1 bytes against %2 live").arg(laterFile.size()).arg(liveFile.size())));
    const qint64 end = song + 1 < titles.size() ? titleAt[song + 1] : stream.size();
    if (!frames) {
        QVERIFY(laterFile == stream.mid(titleAt[song], end - titleAt[song]));
    } else {
        // Whole frames: it starts on a frame header and holds no byte outside the song's
        // frames (the one its title came in, to the one the next title came in).
        QVERIFY(Mp3Frame::parseHeader(reinterpret_cast<const uchar *>(laterFile.constData())));
        const qint64 from = stream.indexOf(laterFile.left(4096));
        QVERIFY(from >= 0);
        QVERIFY(stream.mid(from, laterFile.size()) == laterFile);
        QVERIFY2(qAbs(from - titleAt[song]) < 1200 + (silence > 0 ? 3 * 16000 : 0),
                 qPrintable(QString::number(from - titleAt[song])));
    }
}

void TestBufferSong::songPartlyGoneIsNotOffered()
{
    // Room for a little more than the last two songs: the first is partly gone.
    RollingBuffer buffer(stream.size() - titleAt[1] + 5000, 3600);
    qint64 at = 0;
    for (int i = 0; i <= titles.size(); ++i) {
        const qint64 to = i < titles.size() ? titleAt[i] : stream.size();
        buffer.append(QByteArrayView(stream.constData() + at, to - at));
        at = to;
        if (i < titles.size())
            buffer.markTitle(titles[i], QUrl(), when);
    }
    const std::vector<RollingBuffer::Song> songs = buffer.songs();
    QCOMPARE(int(songs.size()), 3);
    QVERIFY(!songs[0].whole);
    QVERIFY(songs[1].whole);
    QVERIFY(!takeBufferedSong(buffer, titleAt[0], 11));
    QVERIFY(takeBufferedSong(buffer, titleAt[1], 11));
    // No song starts there.
    QVERIFY(!takeBufferedSong(buffer, titleAt[1] + 1, 11));
}

// A song saved from the buffer with tags on carries the cover it showed while it played, as a
// recorded one does.
void TestBufferSong::theCoverItShowedIsTagged()
{
    QTemporaryDir work;
    RollingBuffer buffer(100 << 20, 3600);
    fill(buffer);
    std::optional<BufferedSong> held = takeBufferedSong(buffer, titleAt[1], 11);
    QVERIFY(held);
    const QByteArray cover = TestImages::filled(Qt::red, QSize(40, 30), "JPEG");
    held->cover = cover;

    SongRecorder recorder;
    configure(recorder, work.path(), false, 0);
    SongRecorder::RecordOptions o = recorder.recordOptions();
    o.writeTags = true;
    recorder.setRecordOptions(o);
    QSignalSpy kept(&recorder, &SongRecorder::songKept);
    recordBufferedSong(recorder, *held);
    QCOMPARE(kept.count(), 1);

    const QString path = kept.at(0).at(2).toString();
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    QVERIFY2(file.isValid(), qPrintable(path));
    TagLib::ID3v2::Tag *tag = file.ID3v2Tag(false);
    QVERIFY(tag);
    const TagLib::ID3v2::FrameList pictures = tag->frameListMap()["APIC"];
    QCOMPARE(pictures.size(), 1u);
    const auto *apic = static_cast<TagLib::ID3v2::AttachedPictureFrame *>(pictures.front());
    QCOMPARE(QByteArray(apic->picture().data(), int(apic->picture().size())), cover);
}
QTEST_GUILESS_MAIN(TestBufferSong)
#include "tst_buffersong.moc"
