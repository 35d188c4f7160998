// The song recorder on its own: a temporary folder and byte runs, no socket, no window.
#include "media/mp3frame.h"
#include "recording/songrecorder.h"
#include "tests/recording/mpgdecode.h"
#include "tests/support/testimages.h"
#include "tests/support/testmedia.h"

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

#include <memory>

#include <unistd.h>

namespace
{

// CBR 128 kbit/s, as every test stream here: the byte offset of a time in the stream.
qint64 offsetAt(double seconds)
{
    return qint64(seconds * 16000);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A 440 Hz tone for 6 s, 1 s of digital silence, a 660 Hz tone for 6 s: one MP3 stream.
QByteArray toneSilenceTone()
{
    static QTemporaryDir dir;
    static QByteArray made;
    if (!made.isEmpty())
        return made;
    const QString a = dir.filePath("a.wav"), b = dir.filePath("b.wav"), ab = dir.filePath("ab.wav"),
                  mp3 = dir.filePath("ab.mp3");
    const QStringList format{"-r", "44100", "-c", "2", "-b", "16"};
    if (run("sox",
            QStringList{"-n"} + format +
                QStringList{a, "synth", "6", "sine", "440", "vol", "0.5", "pad", "0", "1"}) &&
        run("sox", QStringList{"-n"} + format +
                       QStringList{b, "synth", "6", "sine", "660", "vol", "0.5"}) &&
        run("sox", {a, b, ab}) && run("lame", {"--quiet", "-b", "128", "--cbr", "-t", ab, mp3}))
        made = readFile(mp3);
    return made;
}

// Feeds a stream to the recorder as the player does: runs of the station's bytes, each
// followed by the seconds decoded from it.
class Feed
{
public:
    Feed(SongRecorder &recorder, const QByteArray &stream) : m_recorder(recorder), m_stream(stream)
    {
    }
    void to(qint64 end, qint64 run = 4096)
    {
        end = qMin<qint64>(end, m_stream.size());
        while (m_at < end) {
            const qint64 n = qMin(run, end - m_at);
            m_recorder.write(m_stream.constData() + m_at, n);
            m_recorder.addSeconds(double(n) / 16000);
            m_at += n;
            maxHeld = qMax(maxHeld, m_recorder.heldBytes());
        }
    }
    void toEnd() { to(m_stream.size()); }
    qint64 at() const { return m_at; }
    qint64 maxHeld = 0;

private:
    SongRecorder &m_recorder;
    QByteArray m_stream;
    qint64 m_at = 0;
};

// Whether the bytes start with an MPEG audio frame that leads to the next one.
bool startsWithFrame(const QByteArray &bytes)
{
    Mp3Frame::FrameScanner scanner;
    scanner.feed(bytes.constData(), bytes.size());
    scanner.finish();
    Mp3Frame::Frame frame;
    return scanner.next(&frame) && frame.offset == 0;
}

// Where the song being written goes when it is kept under the name it has now.
QString keptPath(const SongRecorder &recorder)
{
    return QFileInfo(recorder.currentPath()).path() + "/" + recorder.currentName();
}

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
    SmallDisk(const QString &path, int kib) : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted =
            geteuid() == 0 &&
            QProcess::execute("mount", {"-t", "tmpfs", "-o", QStringLiteral("size=%1k").arg(kib),
                                        "tmpfs", path}) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute("umount", {m_path});
    }
    Q_DISABLE_COPY(SmallDisk)
    bool mounted() const { return m_mounted; }

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace

class TestSongRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void writesEverySongAsItPlays();
    void unwritableFolderIsReportedOncePerSong();
    void unwritableFolderSaysWhy_data();
    void unwritableFolderSaysWhy();
    void fullDiskMarksTheSongIncomplete_data();
    void fullDiskMarksTheSongIncomplete();
    void cuts_data();
    void cuts();
    void keepRulesCountTheSongAsCut_data();
    void keepRulesCountTheSongAsCut();
    void droppedShortNamesTheSong();
    void saveCurrentMeansTheTitleAnnouncedLast_data();
    void saveCurrentMeansTheTitleAnnouncedLast();
    void tagsOnlyOnKeptSongs();
    void tagFailureLeavesTheAudio();
    void duplicates_data();
    void duplicates();
    void endSong_data();
    void endSong();
    void songWithoutAudioIsNeverKept_data();
    void songWithoutAudioIsNeverKept();

private:
    static QStringList files(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    static const QDateTime when;
    static QString songPath(const QString &folder, const QString &title)
    {
        return folder + "/" +
               (title.isEmpty() ? QStringLiteral("untitled.mp3")
                                : title + " 2011-05-03 14-07-09.mp3");
    }
};

const QDateTime TestSongRecorder::when(QDate(2011, 5, 3), QTime(14, 7, 9));

void TestSongRecorder::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestSongRecorder::writesEverySongAsItPlays()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SongRecorder recorder;
    QSignalSpy problems(&recorder, &SongRecorder::problem);
    recorder.setFolder(dir.path() + "/music/");
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(5);
    recorder.begin();
    QCOMPARE(recorder.currentName(), QString("untitled.mp3"));
    QCOMPARE(recorder.currentPath(), dir.path() + "/music/" + "/.untitled.mp3.part");
    recorder.write("before", 6);
    recorder.startSong("Band - Song", when);
    QCOMPARE(recorder.seconds(), 0.0);
    recorder.write("abc", 3);
    // On disk at once, not when the song ends.
    QCOMPARE(QFileInfo(recorder.currentPath()).size(), qint64(3));
    recorder.write("def", 3);
    recorder.addSeconds(6);
    recorder.startSong("Next - One", when);
    recorder.write("g", 1);
    recorder.finish();
    // The start-up file was shorter than the minimum; the song was kept whole.
    QCOMPARE(files(dir.path() + "/music"), QStringList({"Band - Song 2011-05-03 14-07-09.mp3",
                                                        "Next - One 2011-05-03 14-07-09.mp3"}));
    QFile song(dir.path() + "/music/Band - Song 2011-05-03 14-07-09.mp3");
    QVERIFY(song.open(QIODevice::ReadOnly));
    QCOMPARE(song.readAll(), QByteArray("abcdef"));
    QCOMPARE(problems.count(), 0);
    QVERIFY(recorder.hasOpenedFile());
}

void TestSongRecorder::unwritableFolderIsReportedOncePerSong()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder path that runs through a regular file cannot be made or written, not even by
    // root.
    QFile blocker(dir.path() + "/file");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SongRecorder recorder;
    QSignalSpy problems(&recorder, &SongRecorder::problem);
    recorder.setFolder(dir.path() + "/file/music/");
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(0);
    recorder.begin();
    QCOMPARE(problems.count(), 1);
    QVERIFY(problems.at(0).at(0).toString().contains("untitled.mp3"));
    QVERIFY(!recorder.isWriting());
    recorder.write("abc", 3);
    recorder.write("abc", 3);
    QCOMPARE(problems.count(), 1);

    recorder.startSong("Band - Song", when);
    QCOMPARE(problems.count(), 2);
    const QString message = problems.at(1).at(0).toString();
    QVERIFY2(message.contains("Band - Song 2011-05-03 14-07-09.mp3"), qPrintable(message));
    recorder.write("abc", 3);
    QCOMPARE(problems.count(), 2);

    // Writing works again: the next song is recorded.
    recorder.setFolder(dir.path() + "/music/");
    recorder.startSong("Next - One", when);
    QCOMPARE(problems.count(), 2);
    QVERIFY(recorder.isWriting());
    recorder.write("xyz", 3);
    QCOMPARE(QFileInfo(recorder.currentPath()).size(), qint64(3));
}

void TestSongRecorder::unwritableFolderSaysWhy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a path through a regular file") << "file"
                                                   << "Not a directory";
    QTest::newRow("a read-only file system") << "readonly"
                                             << "Read-only file system";
    QTest::newRow("a folder without write rights") << "rights"
                                                   << "Permission denied";
}

// The station's folder cannot be made or written: the message names the song and the real
// reason, nothing else is printed, and the recorder says it never could write.
void TestSongRecorder::unwritableFolderSaysWhy()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString music = dir.filePath("music");
    QVERIFY(QDir().mkpath(music));
    std::unique_ptr<SmallDisk> disk;
    QString folder = music + "/Station";
    if (kind == "file") {
        QVERIFY(writeFile(music + "/Station", "not a folder"));
        folder = music + "/Station/deeper";
    } else if (kind == "readonly") {
        disk = std::make_unique<SmallDisk>(music, 64);
        if (!disk->mounted())
            QSKIP("mounting a tmpfs needs root");
        QCOMPARE(QProcess::execute("mount", {"-o", "remount,ro", music}), 0);
    } else {
        if (geteuid() == 0)
            QSKIP("root writes into any folder; the read-only file system row covers it");
        QVERIFY(QFile::setPermissions(music, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    auto writable = qScopeGuard([&] {
        QFile::setPermissions(music, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner);
    });
    QTest::failOnWarning(QRegularExpression(".*"));

    SongRecorder recorder;
    QSignalSpy problems(&recorder, &SongRecorder::problem);
    recorder.setFolder(folder);
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(0);
    recorder.begin();
    recorder.write("abc", 3);
    recorder.startSong("Band - Song", when);
    recorder.write("abc", 3);
    recorder.finish();
    QCOMPARE(problems.count(), 2);
    QCOMPARE(problems.at(0).at(0).toString(),
             QStringLiteral("Cannot record \"untitled.mp3\": %1").arg(reason));
    QCOMPARE(
        problems.at(1).at(0).toString(),
        QStringLiteral("Cannot record \"Band - Song 2011-05-03 14-07-09.mp3\": %1").arg(reason));
    QVERIFY(!recorder.hasOpenedFile());
}

void TestSongRecorder::fullDiskMarksTheSongIncomplete_data()
{
    QTest::addColumn<bool>("autoRecord");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("kept: the incomplete file stays, marked") << true << ".mp3";
    QTest::newRow("not kept: the incomplete file goes") << false << ".mp3";
    QTest::newRow("AAC, kept: the incomplete file stays, marked") << true << ".aac";
}

void TestSongRecorder::fullDiskMarksTheSongIncomplete()
{
    QFETCH(bool, autoRecord);
    QFETCH(QString, suffix);
    if (geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString music = dir.path() + "/music";
    QVERIFY(QDir().mkpath(music));
    QCOMPARE(QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=128k", "tmpfs", music}), 0);
    auto unmount = qScopeGuard([&] { QProcess::execute("umount", {music}); });

    SongRecorder recorder;
    QSignalSpy problems(&recorder, &SongRecorder::problem);
    recorder.setFolder(music + "/");
    recorder.setAutoRecord(autoRecord);
    recorder.setMinimumSeconds(0);
    if (suffix == ".aac")
        recorder.setCodec(Codec::Aac);
    recorder.begin();
    recorder.startSong("Big - Song", when);
    const QByteArray run(8192, 'x');
    for (int i = 0; i < 40; ++i)
        recorder.write(run.constData(), run.size());
    QCOMPARE(problems.count(), 1);
    const QString message = problems.at(0).at(0).toString();
    QCOMPARE(message, "Cannot record \"Big - Song 2011-05-03 14-07-09" + suffix +
                          "\": No space left on device");
    QVERIFY(!recorder.isWriting());
    // No file of that name looks complete.
    QCOMPARE(files(music).filter("Big - Song"),
             QStringList({"Big - Song 2011-05-03 14-07-09.incomplete" + suffix}));

    recorder.startSong("Small - One", when);
    if (autoRecord) {
        QCOMPARE(files(music).filter("Big - Song"),
                 QStringList({"Big - Song 2011-05-03 14-07-09.incomplete" + suffix}));
    } else {
        QVERIFY(!files(music).join(' ').contains("Big - Song"));
        // With the room back, the next song is recorded.
        QVERIFY(recorder.isWriting());
        recorder.write("abc", 3);
        QCOMPARE(QFileInfo(recorder.currentPath()).size(), qint64(3));
        QCOMPARE(problems.count(), 1);
    }
}

void TestSongRecorder::cuts_data()
{
    QTest::addColumn<bool>("framesFirst");
    QTest::addColumn<int>("silenceFirst");
    QTest::addColumn<bool>("framesLater");
    QTest::addColumn<int>("laterFrom"); // the options change just before this title
    // The titles come inside frames (3 s of 417- and 418-byte frames is no multiple of them).
    QTest::newRow("every option off: the bytes between the titles") << false << 0 << false << 9;
    QTest::newRow("frame cuts") << true << 0 << false << 9;
    QTest::newRow("frame cuts and a 2 s silence search") << true << 2 << false << 9;
    QTest::newRow("frame cuts from the second title on") << false << 0 << true << 1;
    QTest::newRow("frame cuts up to the third title") << true << 0 << false << 2;
}

// The files of a session put together are the stream; each file after a title starts at a
// frame when frames are cut, and exactly at its title when not.
void TestSongRecorder::cuts()
{
    QFETCH(bool, framesFirst);
    QFETCH(int, silenceFirst);
    QFETCH(bool, framesLater);
    QFETCH(int, laterFrom);
    const QByteArray stream = TestMedia::toneMp3(440, 12);
    QVERIFY(!stream.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString music = dir.path() + "/music";
    SongRecorder recorder;
    QSignalSpy problems(&recorder, &SongRecorder::problem);
    recorder.setFolder(music);
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(0);
    recorder.setRecordOptions({false, framesFirst, silenceFirst, false});
    recorder.begin();
    Feed feed(recorder, stream);
    const QList<qint64> points{offsetAt(3) + 1, offsetAt(6) + 200, offsetAt(9) + 417};
    QStringList titles;
    for (int i = 0; i < points.size(); ++i) {
        feed.to(points.at(i), 3000);
        if (i == laterFrom)
            recorder.setRecordOptions({false, framesLater, 0, false});
        titles << QStringLiteral("Band - Song %1").arg(i + 1);
        recorder.startSong(titles.last(), when);
        if (!framesFirst && i < laterFrom) {
            // Cut at once and written as it comes: nothing waits.
            QCOMPARE(keptPath(recorder), songPath(music, titles.last()));
            QCOMPARE(recorder.heldBytes(), qint64(0));
        }
    }
    feed.toEnd();
    recorder.finish();
    QCOMPARE(problems.count(), 0);

    QByteArray joined = readFile(songPath(music, QString()));
    qint64 start = joined.size();
    for (int i = 0; i < titles.size(); ++i) {
        const QByteArray song = readFile(songPath(music, titles.at(i)));
        QVERIFY(!song.isEmpty());
        const bool frames = i < laterFrom ? framesFirst : framesLater;
        if (frames) {
            QVERIFY2(startsWithFrame(song), qPrintable(titles.at(i)));
            QVERIFY(start >= points.at(i));
        } else {
            QCOMPARE(start, points.at(i));
        }
        joined += song;
        start += song.size();
    }
    QCOMPARE(joined.size(), stream.size());
    QVERIFY(joined == stream);
    QCOMPARE(QDir(music).entryList(QDir::Files).size(), titles.size() + 1);
}

void TestSongRecorder::keepRulesCountTheSongAsCut_data()
{
    QTest::addColumn<int>("silenceSeconds");
    QTest::addColumn<double>("titleAt");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<bool>("firstKept");
    // The silence lies between 6 and 7 s; the search cuts in its middle.
    QTest::newRow("cut moved on into the silence: long enough") << 3 << 5.8 << 6 << true;
    QTest::newRow("no search: the same song is too short") << 0 << 5.8 << 6 << false;
    QTest::newRow("cut moved back into the silence: too short") << 3 << 7.5 << 7 << false;
}

// The length that decides is the song's as cut, not the audio before its title, and the
// song is decided when its cut is made, not when the title comes.
void TestSongRecorder::keepRulesCountTheSongAsCut()
{
    QFETCH(int, silenceSeconds);
    QFETCH(double, titleAt);
    QFETCH(int, minimum);
    QFETCH(bool, firstKept);
    const QByteArray stream = toneSilenceTone();
    QVERIFY(!stream.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SongRecorder recorder;
    QSignalSpy dropped(&recorder, &SongRecorder::droppedShort);
    recorder.setFolder(dir.path());
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(minimum);
    recorder.setRecordOptions({false, true, silenceSeconds, false});
    recorder.begin();
    Feed feed(recorder, stream);
    feed.to(offsetAt(titleAt) + 5);
    const QString untitled = keptPath(recorder);
    const QString writing = recorder.currentPath();
    recorder.startSong("Tone - B", when);
    if (silenceSeconds > 0) {
        // The cut waits for the search window: the song before is still open and undecided.
        QCOMPARE(recorder.currentPath(), writing);
        QVERIFY(recorder.heldBytes() > 0);
        QVERIFY(QFile::exists(writing));
        QVERIFY(!QFile::exists(untitled));
        QCOMPARE(dropped.count(), 0);
    }
    feed.toEnd();
    recorder.finish(); // keeps the last song whatever its length (Auto Record)
    QVERIFY(feed.maxHeld <= SongCutter::holdLimit({true, silenceSeconds}));

    QCOMPARE(QFile::exists(untitled), firstKept);
    QCOMPARE(dropped.count(), firstKept ? 0 : 1);
    if (!firstKept) {
        QCOMPARE(dropped.at(0).at(0).toULongLong(), 0ull);
        QCOMPARE(dropped.at(0).at(1).toString(), QString());
    }
    const QByteArray second = readFile(songPath(dir.path(), "Tone - B"));
    QVERIFY(stream.endsWith(second));
    const qint64 cut = stream.size() - second.size();
    if (firstKept)
        QVERIFY(readFile(untitled) + second == stream);
    if (silenceSeconds == 0) {
        QVERIFY(cut >= offsetAt(titleAt) + 5 && cut <= offsetAt(titleAt) + 5 + 418);
        return;
    }
    QVERIFY2(cut > offsetAt(6.1) && cut < offsetAt(6.9), QByteArray::number(cut));
    // The second file starts quiet (after the first frame, which decodes only in part) and
    // then plays its tone.
    const Decoded decoded = decodeMp3(second);
    QVERIFY(decoded.ok);
    QVERIFY2(decoded.rms(0.03, 0.13) < 0.01, QByteArray::number(decoded.rms(0.03, 0.13)));
    QVERIFY(decoded.rms(1, 2) > 0.3);
}

// Two titles inside one frame: the first song gets no audio, and it is decided only after the
// second title came. droppedShort names it by its own number.
void TestSongRecorder::droppedShortNamesTheSong()
{
    const QByteArray stream = TestMedia::toneMp3(440, 10);
    QVERIFY(!stream.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SongRecorder recorder;
    QSignalSpy dropped(&recorder, &SongRecorder::droppedShort);
    recorder.setFolder(dir.path());
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(2);
    recorder.setRecordOptions({false, true, 0, false});
    recorder.begin();
    Feed feed(recorder, stream);
    feed.to(offsetAt(4) + 3);
    const quint64 jingle = recorder.startSong("Jingle - One", when);
    feed.to(offsetAt(4) + 13);
    const quint64 song = recorder.startSong("Band - Two", when);
    QCOMPARE(dropped.count(), 0);
    QVERIFY(song > jingle);
    feed.toEnd();
    recorder.finish();
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.at(0).at(0).toULongLong(), jingle);
    QCOMPARE(dropped.at(0).at(1).toString(), QStringLiteral("Jingle - One"));
    QVERIFY(!QFile::exists(songPath(dir.path(), "Jingle - One")));
    QVERIFY(readFile(songPath(dir.path(), QString())) +
                readFile(songPath(dir.path(), "Band - Two")) ==
            stream);
}

void TestSongRecorder::saveCurrentMeansTheTitleAnnouncedLast_data()
{
    QTest::addColumn<bool>("afterTitle");
    QTest::newRow("chosen before the title: the song before") << false;
    QTest::newRow("chosen while its cut is pending: the new title") << true;
}

void TestSongRecorder::saveCurrentMeansTheTitleAnnouncedLast()
{
    QFETCH(bool, afterTitle);
    const QByteArray stream = toneSilenceTone();
    QVERIFY(!stream.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SongRecorder recorder;
    recorder.setFolder(dir.path());
    recorder.setMinimumSeconds(1);
    recorder.setRecordOptions({false, true, 3, false});
    recorder.begin();
    Feed feed(recorder, stream);
    feed.to(offsetAt(7.5));
    if (!afterTitle)
        recorder.saveCurrent();
    recorder.startSong("Tone - B", when);
    QVERIFY(recorder.heldBytes() > 0);
    QCOMPARE(recorder.currentName(), QString("untitled.mp3"));
    if (afterTitle)
        recorder.saveCurrent();
    QVERIFY(recorder.isSaveCurrentRequested() == afterTitle);
    feed.toEnd();
    recorder.finish();
    QCOMPARE(QFile::exists(songPath(dir.path(), QString())), !afterTitle);
    QCOMPARE(QFile::exists(songPath(dir.path(), "Tone - B")), afterTitle);
}

// Kept songs get a tag with what was known for them; a song not kept leaves no file, and a
// song announced after the option went off is the station's bytes alone.
void TestSongRecorder::tagsOnlyOnKeptSongs()
{
    const QByteArray stream = TestMedia::toneMp3(440, 10);
    QVERIFY(!stream.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SongRecorder recorder;
    QSignalSpy notices(&recorder, &SongRecorder::notice);
    recorder.setFolder(dir.path());
    recorder.setMinimumSeconds(1);
    recorder.setRecordOptions({true, false, 0, false});
    recorder.begin();
    recorder.setStation("Demo FM", "http://listener:secret@127.0.0.1:8000/live");
    Feed feed(recorder, stream);
    const QByteArray cover = TestImages::filled(QColor(200, 60, 20), QSize(40, 30), "JPEG");

    const QList<qint64> points{offsetAt(2), offsetAt(4), offsetAt(6), offsetAt(8)};
    const QStringList titles{"Band - Kept", "Band - Dropped", "Solo", "Band - Untagged"};
    feed.to(points.at(0));
    recorder.saveCurrent();
    recorder.startSong(titles.at(0), when);
    recorder.setCover(cover);
    recorder.saveCurrent();
    feed.to(points.at(1));
    recorder.startSong(titles.at(1), when);
    feed.to(points.at(2));
    recorder.startSong(titles.at(2), when);
    recorder.saveCurrent();
    feed.to(points.at(3));
    recorder.setRecordOptions({});
    recorder.startSong(titles.at(3), when);
    recorder.saveCurrent();
    feed.toEnd();
    recorder.finish();
    QCOMPARE(notices.count(), 0);

    QVERIFY(!QFile::exists(songPath(dir.path(), "Band - Dropped")));
    QVERIFY(readFile(songPath(dir.path(), "Band - Untagged")) == stream.mid(points.at(3)));

    struct Expected {
        QString title;
        qint64 from, to;
        QString artist, name;
        bool cover;
    };
    const QList<Expected> tagged{{QString(), 0, points.at(0), "", "", false},
                                 {titles.at(0), points.at(0), points.at(1), "Band", "Kept", true},
                                 {titles.at(2), points.at(2), points.at(3), "", "Solo", false}};
    for (const Expected &e : tagged) {
        const QString path = songPath(dir.path(), e.title);
        TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
        QVERIFY2(file.isValid(), qPrintable(path));
        TagLib::ID3v2::Tag *tag = file.ID3v2Tag(false);
        QVERIFY2(tag, qPrintable(path));
        QCOMPARE(int(tag->header()->majorVersion()), 4);
        QCOMPARE(frameText(tag, "TPE1"), e.artist);
        QCOMPARE(frameText(tag, "TIT2"), e.name);
        QCOMPARE(frameText(tag, "TRSN"), QStringLiteral("Demo FM"));
        if (!e.title.isEmpty())
            QCOMPARE(frameText(tag, "TDRC"), QStringLiteral("2011-05-03T14:07:09"));
        const TagLib::ID3v2::FrameList comments = tag->frameListMap()["COMM"];
        QCOMPARE(comments.size(), 1u);
        const QString comment = QString::fromStdString(
            static_cast<TagLib::ID3v2::CommentsFrame *>(comments.front())->text().to8Bit(true));
        QVERIFY2(comment.contains("http://127.0.0.1:8000/live"), qPrintable(comment));
        QVERIFY2(!comment.contains("secret"), qPrintable(comment));
        const TagLib::ID3v2::FrameList pictures = tag->frameListMap()["APIC"];
        QCOMPARE(pictures.size(), e.cover ? 1u : 0u);
        if (e.cover) {
            auto *apic = static_cast<TagLib::ID3v2::AttachedPictureFrame *>(pictures.front());
            QCOMPARE(apic->type(), TagLib::ID3v2::AttachedPictureFrame::FrontCover);
            // The picture's bytes as they were handed over.
            QCOMPARE(QByteArray(apic->picture().data(), int(apic->picture().size())), cover);
        }
        const QByteArray bytes = readFile(path);
        QVERIFY(bytes.mid(tag->header()->completeTagSize()) == stream.mid(e.from, e.to - e.from));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

// The tagged copy does not fit on the disk: the status bar hears of it, the song stays the
// station's bytes, and nothing else is left behind.
void TestSongRecorder::tagFailureLeavesTheAudio()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString music = dir.filePath("disk");
    SmallDisk disk(music, 64);
    if (!disk.mounted())
        QSKIP("mounting a tmpfs needs root");
    const QByteArray stream = TestMedia::toneMp3(440, 3).left(40000);
    QCOMPARE(stream.size(), 40000);
    SongRecorder recorder;
    QSignalSpy notices(&recorder, &SongRecorder::notice);
    QSignalSpy problems(&recorder, &SongRecorder::problem);
    recorder.setFolder(music);
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(1);
    recorder.setRecordOptions({true, false, 0, false});
    recorder.begin();
    recorder.startSong("Band - Song", when);
    Feed feed(recorder, stream);
    feed.toEnd();
    recorder.finish();
    QCOMPARE(problems.count(), 0);
    QCOMPARE(notices.count(), 1);
    const QString path = songPath(music, "Band - Song");
    const QString notice = notices.at(0).at(0).toString();
    QVERIFY2(notice.contains(path), qPrintable(notice));
    QVERIFY(readFile(path) == stream);
    QCOMPARE(QDir(music).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(path).fileName()});
}

void TestSongRecorder::duplicates_data()
{
    QTest::addColumn<QString>("title"); // empty: the audio before the first title
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("saveCurrent");
    QTest::addColumn<bool>("kept");
    const QStringList saved{"Band - Song_ Live 2010-01-02 03-04-05.mp3"};
    QTest::newRow("saved already") << "Band - Song: Live" << saved << true << false << false;
    QTest::newRow("saved already, second copy")
        << "Band - Song: Live" << QStringList{"Band - Song_ Live 2010-01-02 03-04-05 (2).mp3"}
        << true << false << false;
    QTest::newRow("Save Current keeps it anyway")
        << "Band - Song: Live" << saved << true << true << true;
    QTest::newRow("option off") << "Band - Song: Live" << saved << false << false << true;
    QTest::newRow("only an incomplete file")
        << "Band - Song: Live"
        << QStringList{"Band - Song_ Live 2010-01-02 03-04-05.incomplete.mp3"} << true << false
        << true;
    QTest::newRow("another title") << "Band - Song: Live 2" << saved << true << false << true;
    QTest::newRow("nothing saved") << "Band - Song: Live" << QStringList() << true << false << true;
    QTest::newRow("no title to compare")
        << "" << QStringList{"untitled.mp3"} << true << false << true;
}

void TestSongRecorder::duplicates()
{
    QFETCH(QString, title);
    QFETCH(QStringList, existing);
    QFETCH(bool, option);
    QFETCH(bool, saveCurrent);
    QFETCH(bool, kept);
    const QByteArray stream = TestMedia::toneMp3(440, 4);
    QVERIFY(!stream.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &name : existing)
        QVERIFY(writeFile(dir.filePath(name), "saved"));
    SongRecorder recorder;
    QSignalSpy notices(&recorder, &SongRecorder::notice);
    recorder.setFolder(dir.path());
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(1);
    recorder.setRecordOptions({false, false, 0, option});
    recorder.begin();
    if (!title.isEmpty())
        recorder.startSong(title, when);
    QSignalSpy keptSongs(&recorder, &SongRecorder::songKept);
    if (saveCurrent)
        recorder.saveCurrent();
    Feed feed(recorder, stream);
    feed.to(offsetAt(3));
    recorder.startSong("Next - One", when);
    QCOMPARE(keptSongs.count(), kept ? 1 : 0);
    // Only the files that were there before and the kept song are visible.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), existing.size() + (kept ? 1 : 0));
    if (kept) {
        const QString path = keptSongs.at(0).at(2).toString();
        QVERIFY(readFile(path) == stream.left(offsetAt(3)));
        QCOMPARE(notices.count(), 0);
    } else {
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(),
                 QStringLiteral("Not kept: \"%1\" is saved already").arg(title));
    }
    for (const QString &name : existing)
        QCOMPARE(readFile(dir.filePath(name)), QByteArray("saved"));
}

void TestSongRecorder::endSong_data()
{
    QTest::addColumn<int>("silenceSeconds");
    QTest::addColumn<int>("minimum");
    QTest::newRow("long enough, cut pending") << 3 << 1;
    QTest::newRow("too short, cut pending") << 3 << 5;
    QTest::newRow("long enough, no options") << 0 << 1;
    QTest::newRow("too short, no options") << 0 << 5;
}

// The station stops: the pending cut is made, the song is kept or removed as at a title, and
// what follows goes to a fresh file for the audio before the next title.
void TestSongRecorder::endSong()
{
    QFETCH(int, silenceSeconds);
    QFETCH(int, minimum);
    const QByteArray stream = TestMedia::toneMp3(440, 8);
    QVERIFY(!stream.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SongRecorder recorder;
    QSignalSpy dropped(&recorder, &SongRecorder::droppedShort);
    recorder.setFolder(dir.path());
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(minimum);
    recorder.setRecordOptions({false, silenceSeconds > 0, silenceSeconds, false});
    recorder.begin();
    Feed feed(recorder, stream);
    feed.to(offsetAt(1.5));
    const quint64 first = recorder.startSong("Band - One", when);
    feed.to(offsetAt(4.5));
    const quint64 second = recorder.startSong("Band - Two", when);
    feed.to(offsetAt(7.5));
    if (silenceSeconds > 0)
        QVERIFY(recorder.heldBytes() > 0);
    recorder.endSong();
    QCOMPARE(recorder.heldBytes(), qint64(0));
    const bool kept = minimum < 3;
    // The first song (3 s) was decided at its cut; the second (3 s) at endSong.
    QList<quint64> droppedSongs;
    for (const QList<QVariant> &args : dropped)
        droppedSongs << args.at(0).toULongLong();
    const QList<quint64> expected = kept ? QList<quint64>() : QList<quint64>({0, first, second});
    QCOMPARE(droppedSongs, expected);
    QCOMPARE(QFile::exists(songPath(dir.path(), "Band - Two")), kept);
    if (kept)
        QVERIFY(readFile(songPath(dir.path(), QString())) +
                    readFile(songPath(dir.path(), "Band - One")) +
                    readFile(songPath(dir.path(), "Band - Two")) ==
                stream.left(offsetAt(7.5)));
    // The audio that follows goes to a new file, which starts where the last one ended.
    QCOMPARE(recorder.currentName(), QStringLiteral("untitled.mp3"));
    QVERIFY(recorder.isWriting());
    // Kept beside the first untitled song, it gets a counter.
    const QString after = dir.filePath(kept ? "untitled (2).mp3" : "untitled.mp3");
    feed.toEnd();
    recorder.finish();
    QVERIFY(readFile(after) == stream.mid(offsetAt(7.5)));
}

void TestSongRecorder::songWithoutAudioIsNeverKept_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("autoRecord");
    QTest::addColumn<bool>("saveCurrent");
    QTest::addColumn<bool>("endSong");
    QTest::newRow("title just before exit, Auto Record")
        << "Late - Title" << true << false << false;
    QTest::newRow("title just before exit, Save Current")
        << "Late - Title" << false << true << false;
    QTest::newRow("nothing before exit, Auto Record") << QString() << true << false << false;
    QTest::newRow("title, then the station gave up") << "Late - Title" << true << false << true;
}

void TestSongRecorder::songWithoutAudioIsNeverKept()
{
    QFETCH(QString, title);
    QFETCH(bool, autoRecord);
    QFETCH(bool, saveCurrent);
    QFETCH(bool, endSong);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SongRecorder recorder;
    recorder.setFolder(dir.path());
    recorder.setAutoRecord(autoRecord);
    recorder.setMinimumSeconds(5);
    recorder.begin();
    recorder.write("before", 6);
    recorder.addSeconds(10);
    if (!title.isEmpty()) {
        recorder.startSong(title, when);
        QVERIFY(QFile::exists(recorder.currentPath()));
    } else {
        // The audio before the first title is the song; the start-up file had its bytes, so
        // a fresh untitled song is made to hold none.
        recorder.endSong();
    }
    if (saveCurrent)
        recorder.saveCurrent();
    if (endSong)
        recorder.endSong();
    recorder.finish();
    const QStringList left = files(dir.path());
    for (const QString &name : left)
        QVERIFY2(QFileInfo(dir.filePath(name)).size() > 0, qPrintable(name));
    if (!title.isEmpty())
        QVERIFY(!QFile::exists(songPath(dir.path(), title)));
    // The bytes before the title were a kept song (Auto Record, long enough).
    QCOMPARE(QFile::exists(songPath(dir.path(), QString())), autoRecord);
}

QTEST_MAIN(TestSongRecorder)
#include "tst_songrecorder.moc"
