// Songs a crash cut short: what a killed recorder leaves, and how the next start recovers it.
#include "recording/duplicates.h"
#include "recording/songfile.h"
#include "recording/unfinishedsongs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// An unreadable file gives an empty array, which then fails the check for the "audio of " prefix
// in recover.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under folder, hidden ones too, as paths relative to it.
QStringList allFiles(const QString &folder)
{
    // The iterator promises no order, so the list is sorted by character code, and the "after"
    // lists have to be written in that order. "D.incomplete (2).mp3" comes before
    // "D.incomplete.mp3" because a space sorts before a dot. A folder that does not exist gives an
    // empty list.
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(folder).relativeFilePath(it.next()));
    out.sort();
    return out;
}
} // namespace

// Tests recovery from two sides: recover plants files with chosen names and checks exact results,
// while the other test kills a real writer process and can only check rules that hold wherever the
// kill lands.
class TestUnfinishedSongs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void recover_data();
    void recover();
    void killedWriterLeavesNothingThatLooksWhole_data();
    void killedWriterLeavesNothingThatLooksWhole();
};

void TestUnfinishedSongs::recover_data()
{
    // Files before: a relative path, "=" at its end for an empty file.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // The folders that recover must report, in order and relative to the music folder, with "" for
    // the music folder itself.
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("MP3 in the music folder")
        << QStringList{".A - B 2011-05-03 14-07-09.mp3.part"}
        << QStringList{"A - B 2011-05-03 14-07-09.incomplete.mp3"} << QStringList{""};
    QTest::newRow("AAC and MP4 copy in a station folder")
        << QStringList{"Radio/.C.aac.part", "Radio/.C.m4a.part"}
        << QStringList{"Radio/C.incomplete.aac", "Radio/C.incomplete.m4a"} << QStringList{"Radio"};
    // The plain name is in use, so the recovered song gets " (2)" in front of its extension and
    // the older file keeps its name.
    QTest::newRow("a name taken is never overwritten")
        << QStringList{".D.mp3.part", "D.incomplete.mp3"}
        << QStringList{"D.incomplete (2).mp3", "D.incomplete.mp3"} << QStringList{""};
    QTest::newRow("two folders") << QStringList{".E.mp3.part", "One/.F.mp3.part"}
                                 << QStringList{"E.incomplete.mp3", "One/F.incomplete.mp3"}
                                 << QStringList{"", "One"};
    // The empty partial file is removed, and its folder is not reported because no song came out
    // of it.
    QTest::newRow("an empty file had no song yet")
        << QStringList{".untitled.mp3.part="} << QStringList{} << QStringList{};
    // Each name misses part of the pattern: .notes.txt.part has no song extension, .mp3.part has
    // no name before the extension, and the other three do not end in .part.
    QTest::newRow("files that are not partial songs stay")
        << QStringList{".notes.txt.part", ".mp3.part", ".G.mp3", "G.mp3", "H.incomplete.mp3"}
        << QStringList{".G.mp3", ".mp3.part", ".notes.txt.part", "G.mp3", "H.incomplete.mp3"}
        << QStringList{};
    // Only the music folder and the folders directly in it are searched.
    QTest::newRow("two levels down is not a station folder")
        << QStringList{"a/b/.I.mp3.part"} << QStringList{"a/b/.I.mp3.part"} << QStringList{};
}

void TestUnfinishedSongs::recover()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, folders);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString music = dir.filePath("Music");
    QHash<QString, QByteArray> bytesOf; // by the song's name without marks
    for (QString name : before) {
        const bool empty = name.endsWith(u'=');
        if (empty)
            name.chop(1);
        const QString path = music + "/" + name;
        // This also creates the music folder itself, on the first pass.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content repeats the planted name, so a file can be traced after its renaming: the
        // song from ".E.mp3.part" holds "audio of .E.mp3.part".
        const QByteArray bytes = empty ? QByteArray() : ("audio of " + name).toUtf8();
        // The file is flushed and closed when it goes out of scope at the end of the pass, so
        // recover finds the bytes on disk.
        file.write(bytes);
        bytesOf.insert(name, bytes);
    }

    const UnfinishedSongs::Recovered recovered = UnfinishedSongs::recover(music);
    QCOMPARE(allFiles(music), after);
    QStringList expectedFolders;
    for (const QString &folder : folders)
        expectedFolders.append(folder.isEmpty() ? music : music + "/" + folder);
    QCOMPARE(recovered.folders, expectedFolders);
    QCOMPARE(recovered.count, int(recovered.files.size()));
    // Each recovered file holds the bytes of the partial file it came from.
    for (const QString &path : recovered.files) {
        QVERIFY2(Duplicates::isIncomplete(QFileInfo(path).fileName()), qPrintable(path));
        const QByteArray bytes = readFile(path);
        QVERIFY(bytes.startsWith("audio of "));
        // "audio of " is 9 bytes long; what follows is the planted name.
        const QString from = QString::fromUtf8(bytes.mid(9));
        // The source must be a planted partial file. A finished file such as D.incomplete.mp3
        // starts with the same words, so the prefix alone would not show a mix-up.
        QVERIFY2(bytesOf.contains(from) && SongFile::isPartialName(QFileInfo(from).fileName()),
                 qPrintable(from));
    }
    // Nothing is left to recover the next time.
    QCOMPARE(UnfinishedSongs::recover(music).count, 0);
}

void TestUnfinishedSongs::killedWriterLeavesNothingThatLooksWhole_data()
{
    QTest::addColumn<int>("keptBeforeKill");
    QTest::newRow("after the first song") << 1;
    QTest::newRow("after a few songs") << 4;
}

// A recorder killed with SIGKILL in the middle of a song: every file that looks like a song
// was reported kept; the song cut short is a hidden partial file, made playable at the next
// start under a name that says it is incomplete.
void TestUnfinishedSongs::killedWriterLeavesNothingThatLooksWhole()
{
    QFETCH(int, keptBeforeKill);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString music = dir.filePath("Music");
    // Directly below the music folder, the deepest level at which recover looks.
    const QString folder = music + "/Station";
    QProcess writer;
    // SONG_WRITER is a macro that holds the path of the writer program. The writer gets the folder
    // as its only argument and reports each finished song on standard output as "kept " and the
    // path.
    writer.start(QStringLiteral(SONG_WRITER), {folder});
    QVERIFY2(writer.waitForStarted(10000), qPrintable(writer.errorString()));
    QStringList kept;
    QByteArray pending;
    QDeadlineTimer deadline(30000);
    // Also ends at the deadline or when the writer exits early, so a broken writer fails the check
    // below instead of hanging the test.
    while (kept.size() < keptBeforeKill && !deadline.hasExpired() &&
           writer.state() == QProcess::Running) {
        // A short wait, so that the loop conditions are looked at again even when no output comes.
        writer.waitForReadyRead(200);
        pending += writer.readAllStandardOutput();
        // A read may stop in the middle of a line. Only text up to a line break is taken out, and
        // the rest waits for the next read: "kept /a.mp3\nkep" gives one path and leaves "kep".
        while (pending.contains('\n')) {
            const qsizetype end = pending.indexOf('\n');
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            if (line.startsWith("kept "))
                kept.append(QFile::decodeName(line.mid(5)));
        }
    }
    QVERIFY2(kept.size() >= keptBeforeKill, "the writer kept no song in time");
    writer.kill();
    QVERIFY(writer.waitForFinished(10000));
    // A crash exit shows that the kill ended the writer. Had it finished by itself, no song would
    // have been cut short.
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    // Lines written before the kill still count as kept.
    pending += writer.readAllStandardOutput();
    // The loop may have left the start of a line in pending, so the remaining output was appended
    // to it before this split.
    for (const QByteArray &line : pending.split('\n'))
        if (line.startsWith("kept "))
            kept.append(QFile::decodeName(line.mid(5)));

    QStringList partial;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files) {
        if (SongFile::isPartialName(file.fileName())) {
            partial.append(file.fileName());
            continue;
        }
        // The paths are compared as text, so the writer has to report them built on the folder
        // exactly as it was passed.
        QVERIFY2(kept.contains(file.filePath()),
                 qPrintable(file.fileName() + " looks whole but was never reported kept"));
        QVERIFY(file.size() > 0);
    }
    // The other direction: nothing reported as kept may be missing.
    for (const QString &path : kept)
        QVERIFY2(QFile::exists(path), qPrintable(path));

    // Empty partial files are left out because recover removes them without counting them. Zero is
    // a valid result, as the kill may land before a song has any audio.
    qint64 partialWithAudio = 0;
    for (const QString &name : partial)
        if (QFileInfo(folder + "/" + name).size() > 0)
            ++partialWithAudio;
    const UnfinishedSongs::Recovered recovered = UnfinishedSongs::recover(music);
    QCOMPARE(recovered.count, int(partialWithAudio));
    QCOMPARE(recovered.folders, partialWithAudio ? QStringList{folder} : QStringList{});
    // Now every song file either was kept or says that it is incomplete.
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QVERIFY2(kept.contains(file.filePath()) || Duplicates::isIncomplete(file.fileName()),
                 qPrintable(file.fileName()));
        // No hidden file may remain, since partial files with audio are renamed and empty ones
        // removed.
        QVERIFY(!file.fileName().startsWith(u'.'));
    }
}

QTEST_GUILESS_MAIN(TestUnfinishedSongs)
#include "tst_unfinishedsongs.moc"
