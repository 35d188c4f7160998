// The song recorder on its own: a temporary folder and byte runs, no socket, no window.
#include "recording/songrecorder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class TestSongRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void writesEverySongAsItPlays();
    void unwritableFolderIsReportedOncePerSong();
    void fullDiskMarksTheSongIncomplete_data();
    void fullDiskMarksTheSongIncomplete();

private:
    static QStringList files(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    static const QDateTime when;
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
    QCOMPARE(recorder.currentPath(), dir.path() + "/music/" + "/untitled.mp3");
    recorder.write("before", 6);
    recorder.startSong("Band - Song", when);
    QCOMPARE(recorder.seconds(), 0.0);
    recorder.write("abc", 3);
    // On disk at once, not when the song ends.
    QCOMPARE(QFileInfo(recorder.currentPath()).size(), qint64(3));
    recorder.write("def", 3);
    recorder.addSeconds(6);
    recorder.startSong("Next - One", when);
    recorder.finish();
    // The start-up file was shorter than the minimum; the song was kept whole.
    QCOMPARE(files(dir.path() + "/music"),
             QStringList({"Band - Song 2011-05-03 14-07-09.mp3",
                          "Next - One 2011-05-03 14-07-09.mp3"}));
    QFile song(dir.path() + "/music/Band - Song 2011-05-03 14-07-09.mp3");
    QVERIFY(song.open(QIODevice::ReadOnly));
    QCOMPARE(song.readAll(), QByteArray("abcdef"));
    QCOMPARE(problems.count(), 0);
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

void TestSongRecorder::fullDiskMarksTheSongIncomplete_data()
{
    QTest::addColumn<bool>("autoRecord");
    QTest::newRow("kept: the incomplete file stays, marked") << true;
    QTest::newRow("not kept: the incomplete file goes") << false;
}

void TestSongRecorder::fullDiskMarksTheSongIncomplete()
{
    QFETCH(bool, autoRecord);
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
    recorder.begin();
    recorder.startSong("Big - Song", when);
    const QByteArray run(8192, 'x');
    for (int i = 0; i < 40; ++i)
        recorder.write(run.constData(), run.size());
    QCOMPARE(problems.count(), 1);
    const QString message = problems.at(0).at(0).toString();
    QVERIFY2(message.contains("Big - Song 2011-05-03 14-07-09.mp3"), qPrintable(message));
    QVERIFY(!recorder.isWriting());
    // No file of that name looks complete.
    QCOMPARE(files(music).filter("Big - Song"),
             QStringList({"Big - Song 2011-05-03 14-07-09.incomplete.mp3"}));

    recorder.startSong("Small - One", when);
    if (autoRecord) {
        QCOMPARE(files(music).filter("Big - Song"),
                 QStringList({"Big - Song 2011-05-03 14-07-09.incomplete.mp3"}));
    } else {
        QVERIFY(!files(music).join(' ').contains("Big - Song"));
        // With the room back, the next song is recorded.
        QVERIFY(recorder.isWriting());
        recorder.write("abc", 3);
        QCOMPARE(QFileInfo(recorder.currentPath()).size(), qint64(3));
        QCOMPARE(problems.count(), 1);
    }
}

QTEST_MAIN(TestSongRecorder)
#include "tst_songrecorder.moc"
