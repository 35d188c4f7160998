/*
 * Checks how a recorded song's file name is reduced to its title and how that title is used to
 * tell whether the folder already holds the song. The name tests work on strings alone, with one
 * of them taking its names from the song file rule itself. The folder test writes small files into
 * a temporary folder, cleans the new song's name and passes the title on together with the new
 * song's path, so that the song is not counted as its own duplicate.
 */
#include "recording/duplicates.h"
#include "recording/songfile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestDuplicates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanedTitle_data();
    void cleanedTitle();
    void cleanedTitleOfNamedSongs();
    void isDuplicate_data();
    void isDuplicate();
};

void TestDuplicates::initTestCase()
{
    // Points the standard locations at Qt's test folders, so the user's own settings and data are
    // left alone.
    QStandardPaths::setTestModeEnabled(true);
}

void TestDuplicates::cleanedTitle_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("incomplete");
    QTest::newRow("time stamp") << "Band - Song 2011-05-03 14-07-09.mp3"
                                << "Band - Song" << false;
    QTest::newRow("counter") << "Band - Song 2011-05-03 14-07-09 (2).mp3"
                             << "Band - Song" << false;
    QTest::newRow("incomplete") << "Band - Song 2011-05-03 14-07-09.incomplete.mp3"
                                << "Band - Song" << true;
    QTest::newRow("incomplete with counter") << "Band - Song 2011-05-03 14-07-09 (3).incomplete.mp3"
                                             << "Band - Song" << true;
    // The counter may stand on either side of the mark; both orders must give the same title and
    // still count as incomplete.
    QTest::newRow("incomplete, counter after the mark")
        << "Band - Song 2011-05-03 14-07-09.incomplete (2).mp3"
        << "Band - Song" << true;
    // Only a number after the time stamp is a counter. This one stands before it and belongs to
    // the title.
    QTest::newRow("title ending in a number in brackets")
        << "Band - Song (2) 2011-05-03 14-07-09.mp3"
        << "Band - Song (2)" << false;
    // Just one full stamp, date and time, is taken from the end, so the title's own date stays.
    QTest::newRow("title ending in a date") << "News 2011-05-03 2011-05-03 14-07-09.mp3"
                                            << "News 2011-05-03" << false;
    QTest::newRow("no time stamp") << "Band - Song.mp3"
                                   << "Band - Song" << false;
    QTest::newRow("upper-case suffix") << "Band - Song 2011-05-03 14-07-09.MP3"
                                       << "Band - Song" << false;
    // The mark counts only at the end of the name, before the suffix; here it is part of the
    // title.
    QTest::newRow("incomplete inside the title")
        << "Band - Song.incomplete live 2011-05-03 14-07-09.mp3"
        << "Band - Song.incomplete live" << false;
    // The space before the stamp goes with it, which leaves an empty title and not a blank.
    QTest::newRow("empty title") << " 2011-05-03 14-07-09.mp3"
                                 << "" << false;
    QTest::newRow("aac") << "Band - Song 2011-05-03 14-07-09 (2).aac"
                         << "Band - Song" << false;
    QTest::newRow("incomplete aac") << "Band - Song 2011-05-03 14-07-09.incomplete.aac"
                                    << "Band - Song" << true;
    QTest::newRow("m4a") << "Band - Song 2011-05-03 14-07-09.M4A"
                         << "Band - Song" << false;
    // For a suffix that is not one of the song formats nothing is removed, not even the time
    // stamp.
    QTest::newRow("other suffix stays") << "Band - Song 2011-05-03 14-07-09.flac"
                                        << "Band - Song 2011-05-03 14-07-09.flac" << false;
}

void TestDuplicates::cleanedTitle()
{
    QFETCH(QString, fileName);
    // QTEST compares with the named column of the current row, so those two columns need no
    // QFETCH.
    QTEST(Duplicates::cleanedTitle(fileName), "title");
    QTEST(Duplicates::isIncomplete(fileName), "incomplete");
}

// The cleaned title of each name the song file rule gives is the same, whatever the time.
void TestDuplicates::cleanedTitleOfNamedSongs()
{
    // The year in brackets ends the title just before the stamp, where it could be mistaken for a
    // counter.
    const QString title = QStringLiteral("Band - Song_ Live (1999)");
    const QString a = SongFile::nameForTitle(title, QDateTime(QDate(2011, 5, 3), QTime(1, 2, 3)));
    const QString b =
        SongFile::nameForTitle(title, QDateTime(QDate(2020, 12, 31), QTime(23, 59, 59)));
    QCOMPARE(Duplicates::cleanedTitle(a), title);
    QCOMPARE(Duplicates::cleanedTitle(b), title);
}

void TestDuplicates::isDuplicate_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("own");
    QTest::addColumn<bool>("duplicate");

    // The new song in most rows. isDuplicate() writes it to the folder as well, so "files" lists
    // only what is there besides it.
    const QString own = "Band - Song 2020-01-01 10-00-00.mp3";
    QTest::newRow("earlier complete copy")
        << QStringList{"Band - Song 2011-05-03 14-07-09.mp3"} << own << true;
    QTest::newRow("earlier copy with counter")
        << QStringList{"Band - Song 2011-05-03 14-07-09 (2).mp3"} << own << true;
    QTest::newRow("only the own file") << QStringList{} << own << false;
    QTest::newRow("only an incomplete copy")
        << QStringList{"Band - Song 2011-05-03 14-07-09.incomplete.mp3"} << own << false;
    // Titles must match as a whole: one of these is longer than "Band - Song" by " 2", the other
    // shorter by a letter.
    QTest::newRow("another song") << QStringList{"Band - Song 2 2011-05-03 14-07-09.mp3",
                                                 "Band - Son 2011-05-03 14-07-09.mp3"}
                                  << own << false;
    QTest::newRow("other case") << QStringList{"band - song 2011-05-03 14-07-09.mp3"} << own
                                << false;
    QTest::newRow("not an MP3") << QStringList{"Band - Song 2011-05-03 14-07-09.txt"} << own
                                << false;
    QTest::newRow("in a subfolder")
        << QStringList{"old/Band - Song 2011-05-03 14-07-09.mp3"} << own << false;
    QTest::newRow("saved as AAC, now MP3")
        << QStringList{"Band - Song 2011-05-03 14-07-09.aac"} << own << true;
    QTest::newRow("saved as MP4, now AAC") << QStringList{"Band - Song 2011-05-03 14-07-09.m4a"}
                                           << "Band - Song 2020-01-01 10-00-00.aac" << true;
    QTest::newRow("only an incomplete copy with a counter")
        << QStringList{"Band - Song 2011-05-03 14-07-09.incomplete (2).mp3"} << own << false;
    // While a song is being written its name ends in ".part", so it is no finished copy yet.
    QTest::newRow("only a song still being written")
        << QStringList{".Band - Song 2011-05-03 14-07-09.mp3.part"} << own << false;
    QTest::newRow("only an incomplete AAC copy")
        << QStringList{"Band - Song 2011-05-03 14-07-09.incomplete.aac"} << own << false;
    QTest::newRow("own file is a counter copy")
        << QStringList{} << "Band - Song 2020-01-01 10-00-00 (2).mp3" << false;
    // The stamps are equal, but the paths differ: the file without the counter is another file,
    // and so a duplicate.
    QTest::newRow("own file and the same name with counter")
        << QStringList{"Band - Song 2020-01-01 10-00-00.mp3"}
        << "Band - Song 2020-01-01 10-00-00 (2).mp3" << true;
}

void TestDuplicates::isDuplicate()
{
    QFETCH(QStringList, files);
    QFETCH(QString, own);
    QFETCH(bool, duplicate);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // QFile does not create folders, so "old" must exist before the subfolder row can write its
    // file.
    QDir().mkpath(dir.filePath("old"));
    // Each file is closed when it goes out of scope, so all of them are complete on disk before
    // the folder is searched.
    for (const QString &name : files + QStringList{own}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("audio");
    }
    const QString title = Duplicates::cleanedTitle(own);
    // Each row's own name must clean to this title; otherwise a "false" below could come from a
    // wrong title rather than from the folder's content.
    QCOMPARE(title, QStringLiteral("Band - Song"));
    QCOMPARE(Duplicates::isDuplicate(dir.path(), title, dir.filePath(own)), duplicate);
    // The own file named another way is still the own file.
    QCOMPARE(Duplicates::isDuplicate(dir.path() + "/", title, dir.path() + "/./" + own), duplicate);
}

QTEST_GUILESS_MAIN(TestDuplicates)
#include "tst_duplicates.moc"
