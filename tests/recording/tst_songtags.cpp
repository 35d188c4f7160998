/*
 * Checks how song titles are split and how recorded MP3 files are tagged, using Qt Test with data
 * rows. The tagging tests write audio bytes into a temporary folder, call SongTags::writeTags on
 * that file, then judge the outcome from the disk: the frames are read back through TagLib, and
 * the bytes after the tag are compared with the input. The failure tests expect false, an error
 * naming the path, and a folder left as it was. Each test builds its own folder, so no state
 * passes from one to another.
 */
#include "recording/songtags.h"
#include "tests/support/testmedia.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <taglib/attachedpictureframe.h>
#include <taglib/commentsframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

namespace
{

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage picture()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 20));
    return image;
}

// A file that can't be opened gives the same empty array as an empty file, so callers compare the
// result with audio known not to be empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates, so earlier content is replaced. A short write counts as failure, because
// the byte count must match.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Reads only the first frame with this id, decoded as UTF-8. A missing frame gives a null QString,
// which compares equal to an empty one, so a test that cares about presence must look at the frame
// list as well.
QString frameText(TagLib::ID3v2::Tag *tag, const char *id)
{
    const TagLib::ID3v2::FrameList frames = tag->frameListMap()[id];
    return frames.isEmpty() ? QString()
                            : QString::fromStdString(frames.front()->toString().to8Bit(true));
}

// Mounts a small tmpfs for a disk that fills up, and unmounts it again.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &path, int kib) : m_path(path)
    {
        // The mount point has to exist before mount runs.
        QDir().mkpath(path);
        // QProcess::execute returns a nonzero value both when mount refuses and when it can't be
        // started, so either case leaves m_mounted false.
        m_mounted =
            QProcess::execute("mount", {"-t", "tmpfs", "-o", QStringLiteral("size=%1k").arg(kib),
                                        "tmpfs", path}) == 0;
    }
    ~SmallDisk()
    {
        // Unmounts only what this object mounted; after a failed mount the path is just a plain
        // folder.
        if (m_mounted)
            QProcess::execute("umount", {m_path});
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace

class TestSongTags : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void splitTitle_data();
    void splitTitle();
    void writeTags_data();
    void writeTags();
    void missingFileIsReported();
    void fullDiskLeavesTheFileUntouched_data();
    void fullDiskLeavesTheFileUntouched();
};

void TestSongTags::initTestCase()
{
    // Runs once before the tests and points QStandardPaths at test locations, away from the user's
    // real settings and data.
    QStandardPaths::setTestModeEnabled(true);
}

void TestSongTags::splitTitle_data()
{
    QTest::addColumn<QString>("streamTitle");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("title");
    QTest::newRow("artist and title") << "Band - Song"
                                      << "Band"
                                      << "Song";
    // The cut comes at the first " - ", so the second one stays inside the title.
    QTest::newRow("only the first separator splits") << "Band - Song - Remix"
                                                     << "Band"
                                                     << "Song - Remix";
    QTest::newRow("brackets stay") << "Band (UK) - Song (Radio Edit)"
                                   << "Band (UK)"
                                   << "Song (Radio Edit)";
    QTest::newRow("no separator") << "Station jingle (short)"
                                  << ""
                                  << "Station jingle (short)";
    QTest::newRow("hyphen without spaces") << "Jay-Z-Song"
                                           << ""
                                           << "Jay-Z-Song";
    // The separator sits at index 0 here, which must still count as found; otherwise the whole
    // string would become the title.
    QTest::newRow("nothing before") << " - Song"
                                    << ""
                                    << "Song";
    QTest::newRow("nothing after") << "Band - "
                                   << "Band"
                                   << "";
    // Only the three characters " - " are removed. Of the two spaces on each side of the hyphen,
    // one goes with the separator and the other stays with its half, giving "  Band " and " Song
    // ".
    QTest::newRow("spaces kept") << "  Band  -  Song "
                                 << "  Band "
                                 << " Song ";
    QTest::newRow("non-Latin") << QString::fromUtf8("Кино - Группа крови")
                               << QString::fromUtf8("Кино") << QString::fromUtf8("Группа крови");
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestSongTags::splitTitle()
{
    QFETCH(QString, streamTitle);
    const SongTags::ArtistTitle split = SongTags::splitTitle(streamTitle);
    QTEST(split.artist, "artist");
    QTEST(split.title, "title");
}

void TestSongTags::writeTags_data()
{
    QTest::addColumn<QByteArray>("audio");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("coverData");
    // An expected result, not an input: empty means that no picture frame may appear, even when
    // coverData holds bytes.
    QTest::addColumn<QString>("mime");

    const QByteArray tone = TestMedia::toneMp3(440, 2);
    // Station bytes as recorded: from inside a frame, and ending in what looks like an APE and
    // an ID3v1 tag, which must stay as they are.
    QByteArray raw = tone.mid(100, 20000) + "APETAGEX" + QByteArray(24, '\0');
    // The imitation tags have full size: 8 + 24 = 32 bytes for the APE block and 3 + 125 = 128 for
    // the ID3v1 block at the very end, where tag readers look for it.
    raw += "TAG" + QByteArray(125, 'z');
    const QImage image = picture();
    const QByteArray jpeg = encoded(image, "JPG");
    const QByteArray png = encoded(image, "PNG");

    QTest::newRow("JPEG cover") << tone << "Band"
                                << "Song (Live)" << jpeg << "image/jpeg";
    QTest::newRow("PNG cover") << tone << "Band"
                               << "Song" << png << "image/png";
    // Pictures of other formats are made JPEG before they get here: these bytes are none.
    QTest::newRow("other format left out") << tone << "Band"
                                           << "Song" << encoded(image, "BMP") << "";
    QTest::newRow("no artist, no cover") << tone << ""
                                         << "Jingle" << QByteArray() << "";
    QTest::newRow("raw station bytes") << raw << "Band"
                                       << "Song" << jpeg << "image/jpeg";
    QTest::newRow("non-Latin text") << tone << QString::fromUtf8("Кино")
                                    << QString::fromUtf8("夜に駆ける") << QByteArray() << "";
}

void TestSongTags::writeTags()
{
    QFETCH(QByteArray, audio);
    QFETCH(QString, artist);
    QFETCH(QString, title);
    QFETCH(QByteArray, coverData);
    QFETCH(QString, mime);
    QVERIFY(!audio.isEmpty());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The accented letter makes the test cover file names outside ASCII too.
    const QString path = dir.filePath(QString::fromUtf8("Band - Sóng 2011-05-03 14-07-09.mp3"));
    QVERIFY(writeFile(path, audio));

    SongTags::Info info;
    info.artist = artist;
    info.title = title;
    info.station = QStringLiteral("Tunecatch demo station");
    info.recordedAt = QDateTime(QDate(2011, 5, 3), QTime(14, 7, 9));
    info.comment = QStringLiteral("Recorded from http://127.0.0.1:8000/stream");
    info.coverData = coverData;
    QString error;
    QVERIFY2(SongTags::writeTags(path, info, &error), qPrintable(error));
    QVERIFY(error.isEmpty());

    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    QVERIFY(file.isValid());
    // Passing false keeps TagLib from creating a tag, so a null pointer here means the file had
    // none. The tag belongs to file, which must outlive it.
    TagLib::ID3v2::Tag *tag = file.ID3v2Tag(false);
    QVERIFY(tag);
    QCOMPARE(int(tag->header()->majorVersion()), 4);
    QCOMPARE(frameText(tag, "TPE1"), artist);
    // frameText can't tell a missing frame from an empty one, so this checks that an empty artist
    // leaves out the TPE1 frame altogether.
    QVERIFY(tag->frameListMap()["TPE1"].isEmpty() == artist.isEmpty());
    QCOMPARE(frameText(tag, "TIT2"), title);
    QCOMPARE(frameText(tag, "TRSN"), info.station);
    QCOMPARE(frameText(tag, "TDRC"), QStringLiteral("2011-05-03T14:07:09"));
    const TagLib::ID3v2::FrameList comments = tag->frameListMap()["COMM"];
    QCOMPARE(comments.size(), 1u);
    QCOMPARE(
        QString::fromStdString(
            static_cast<TagLib::ID3v2::CommentsFrame *>(comments.front())->text().to8Bit(true)),
        info.comment);

    const TagLib::ID3v2::FrameList pictures = tag->frameListMap()["APIC"];
    QCOMPARE(pictures.isEmpty(), mime.isEmpty());
    if (!mime.isEmpty()) {
        QCOMPARE(pictures.size(), 1u);
        auto *apic = static_cast<TagLib::ID3v2::AttachedPictureFrame *>(pictures.front());
        QCOMPARE(apic->type(), TagLib::ID3v2::AttachedPictureFrame::FrontCover);
        QCOMPARE(QString::fromStdString(apic->mimeType().to8Bit()), mime);
        const QByteArray stored(apic->picture().data(), int(apic->picture().size()));
        QCOMPARE(stored, coverData);
    }

    // Only the tag came in front; every byte of the audio follows it unchanged.
    const QByteArray after = readFile(path);
    // The complete size includes the 10-byte ID3v2 header, so more than 10 means the tag has
    // content, and the audio must start at exactly this offset.
    const qint64 tagSize = tag->header()->completeTagSize();
    QVERIFY(tagSize > 10);
    QVERIFY(after.startsWith("ID3\x04"));
    QCOMPARE(after.mid(tagSize).size(), audio.size());
    QVERIFY(after.mid(tagSize) == audio);
    // Nothing else left in the folder (no copy from the way the tag was written).
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestSongTags::missingFileIsReported()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("gone.mp3");
    SongTags::Info info;
    info.title = "Song";
    QString error;
    QVERIFY(!SongTags::writeTags(path, info, &error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY(!QFile::exists(path));
}

void TestSongTags::fullDiskLeavesTheFileUntouched_data()
{
    QTest::addColumn<int>("diskKiB");
    QTest::addColumn<int>("audioBytes");
    // The copy fills the disk in the middle of a large write, and, for a short song, only
    // when its last bytes are flushed.
    QTest::newRow("long song") << 192 << 112000;
    // tmpfs hands out whole pages. With 4 KiB pages the disk has three; 6000 bytes take two,
    // leaving one for a copy that needs at least two.
    QTest::newRow("short song") << 12 << 6000;
}

// The tagged copy does not fit on the disk: the song stays as it was, and nothing is left.
void TestSongTags::fullDiskLeavesTheFileUntouched()
{
    QFETCH(int, diskKiB);
    QFETCH(int, audioBytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Declared after dir so that it is destroyed first: the disk is unmounted before the temporary
    // folder is deleted.
    SmallDisk disk(dir.filePath("disk"), diskKiB);
    if (!disk.mounted())
        QSKIP("mounting a tmpfs needs root");
    const QByteArray audio = TestMedia::toneMp3(440, 8).left(audioBytes);
    // left() returns fewer bytes if the tone is shorter, which would upset the disk sizes chosen
    // in the rows.
    QCOMPARE(audio.size(), audioBytes);
    const QString path = dir.filePath("disk/Band - Song 2011-05-03 14-07-09.mp3");
    QVERIFY(writeFile(path, audio));

    SongTags::Info info;
    info.artist = "Band";
    info.title = "Song";
    QString error;
    QVERIFY(!SongTags::writeTags(path, info, &error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QCOMPARE(readFile(path), audio);
    // Hidden files are counted too, so a leftover partial copy with a dot name would also fail the
    // test.
    QCOMPARE(QDir(dir.filePath("disk")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Builds a main() around QCoreApplication, so the tests run without a display; QImage doesn't need
// a GUI application.
QTEST_GUILESS_MAIN(TestSongTags)
#include "tst_songtags.moc"
