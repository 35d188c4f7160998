/*
 * Puts KeptSongs through its whole life on real files in one temporary folder: songs are added,
 * read back newest first, removed, and dropped once their file is gone. Each list test opens a
 * list file of its own name, so the tests share the folder but no entries. The entries point at
 * small files made by song(), because the list tells songs that are present from songs that are
 * missing. The data-driven thumbnail test stands apart and checks songThumbnail() without a list.
 */
#include "directory/keptsongs.h"
#include "directory/songthumbnail.h"
#include "directory/stationprefs.h"
#include "tests/support/testmode.h"

#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

class TestKeptSongs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsNewestFirstAndSurvives();
    void sameFileIsListedOnce();
    void goneFilesAreDropped();
    void listSharesTheUserFile();
    void missingFileFindsNothingAndMakesNothing();
    void thumbnailIsSmall_data();
    void thumbnailIsSmall();

private:
    QString song(const QString &name);
    // One folder serves all the tests and is deleted with the test object, so list and song names
    // must differ from test to test.
    QTemporaryDir dir;
};

void TestKeptSongs::initTestCase()
{
    // When this fails, Qt Test skips the other tests, which could make no files.
    QVERIFY(dir.isValid());
}

// A song file of that name in the test's folder.
QString TestKeptSongs::song(const QString &name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // A file that cannot be opened gives an empty path. add() answers 0 for such a song, so the
    // failure shows up in the caller's check.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("song");
    return path;
}

void TestKeptSongs::listsNewestFirstAndSurvives()
{
    const QString db = dir.filePath("order.db");
    // The added times are 0, 50 and 10 seconds after t0. Newest first is therefore New, Middle,
    // Old, which is neither the order of adding nor its reverse.
    const QDateTime t0 = QDateTime::currentDateTime().addSecs(-100);
    QImage cover(300, 200, QImage::Format_RGB32);
    cover.fill(Qt::red);
    {
        // The block destroys this object before the list is opened again, so what is read below
        // comes from the file and not from memory.
        KeptSongs songs(db);
        QVERIFY(songs.add({0, "Old", "Radio A", song("old.mp3"), 200, t0}) > 0);
        QVERIFY(songs.add({0, "New", "Radio B", song("new.mp3"), 61, t0.addSecs(50),
                           songThumbnail(cover)}) > 0);
        QVERIFY(songs.add({0, "Middle", "Radio A", song("middle.aac"), 0, t0.addSecs(10)}) > 0);
    }
    KeptSongs again(db);
    const QList<KeptSong> listed = again.songs();
    QCOMPARE(listed.size(), 3);
    QCOMPARE(listed.at(0).title, QStringLiteral("New"));
    QCOMPARE(listed.at(1).title, QStringLiteral("Middle"));
    QCOMPARE(listed.at(2).title, QStringLiteral("Old"));
    QCOMPARE(listed.at(0).station, QStringLiteral("Radio B"));
    QCOMPARE(listed.at(0).seconds, 61);
    // Compared in whole seconds, so the check does not depend on milliseconds being stored.
    QCOMPARE(listed.at(0).kept.toSecsSinceEpoch(), t0.addSecs(50).toSecsSinceEpoch());
    QCOMPARE(listed.at(0).path, dir.filePath("new.mp3"));
    QImage thumb;
    QVERIFY(thumb.loadFromData(listed.at(0).cover));
    // The 300 x 200 cover is scaled by 64/300: the height of 42.67 is cut to 42.
    QCOMPARE(thumb.size(), QSize(64, 42));
    QVERIFY(listed.at(1).cover.isEmpty());
    QCOMPARE(again.songs(2).size(), 2);
    // Taken off the list, a song stays off after a restart; its file is not touched.
    QVERIFY(again.remove(listed.at(1).id));
    QCOMPARE(KeptSongs(db).songs().size(), 2);
    QVERIFY(QFile::exists(dir.filePath("middle.aac")));
}

void TestKeptSongs::sameFileIsListedOnce()
{
    KeptSongs songs(dir.filePath("once.db"));
    const QString path = song("twice.mp3");
    // Both adds use the same path and differ in all else. The path alone makes them one entry, and
    // the later one wins.
    QVERIFY(songs.add({0, "First", "A", path, 10, QDateTime::currentDateTime().addSecs(-5)}));
    QVERIFY(songs.add({0, "Second", "B", path, 20, QDateTime::currentDateTime()}));
    const QList<KeptSong> listed = songs.songs();
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed.first().title, QStringLiteral("Second"));
    // A song of no known title or station is listed all the same.
    QVERIFY(songs.add({0, QString(), QString(), song("unknown.mp3"), 0, QDateTime()}));
    QCOMPARE(songs.songs().size(), 2);
    QVERIFY(songs.songs().first().kept.isValid());
    // A song with no file is not listed at all.
    QCOMPARE(songs.add({0, "No file", "A", QString(), 10, QDateTime::currentDateTime()}), 0);
}

void TestKeptSongs::goneFilesAreDropped()
{
    KeptSongs songs(dir.filePath("gone.db"));
    const QString stays = song("stays.mp3");
    const QString goes = song("goes.mp3");
    QVERIFY(songs.add({0, "Stays", "A", stays, 1, QDateTime::currentDateTime()}));
    QVERIFY(songs.add({0, "Goes", "A", goes, 1, QDateTime::currentDateTime()}));
    // The result is the number of entries dropped: 0 while both files exist, 1 after one is
    // deleted.
    QCOMPARE(songs.dropMissing(), 0);
    QVERIFY(QFile::remove(goes));
    QCOMPARE(songs.dropMissing(), 1);
    QCOMPARE(songs.songs().size(), 1);
    QCOMPARE(songs.songs().first().path, stays);
}

// The list lives in the same file as the favourites; neither disturbs the other.
void TestKeptSongs::listSharesTheUserFile()
{
    const QString db = dir.filePath("shared.db");
    StationPreferences prefs(db);
    QVERIFY(prefs.addFavourite({"address:http://127.0.0.1/a", "A", "http://127.0.0.1/a"}));
    KeptSongs songs(db);
    QVERIFY(songs.add({0, "Song", "A", song("shared.mp3"), 1, QDateTime::currentDateTime()}));
    QCOMPARE(prefs.favourites().size(), 1);
    QCOMPARE(songs.songs().size(), 1);
}

void TestKeptSongs::missingFileFindsNothingAndMakesNothing()
{
    const QString db = dir.filePath("sub/none.db");
    KeptSongs songs(db);
    QVERIFY(songs.songs().isEmpty());
    QCOMPARE(songs.dropMissing(), 0);
    QVERIFY(!songs.remove(1));
    // Checked after the list was read, cleaned and asked to remove an entry, so a file made by any
    // of the three would be noticed.
    QVERIFY(!QFile::exists(db));
    // The first song makes the file and its folder.
    QVERIFY(songs.add({0, "First", "A", song("first.mp3"), 1, QDateTime::currentDateTime()}));
    QVERIFY(QFile::exists(db));
}

void TestKeptSongs::thumbnailIsSmall_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("noise");
    // An invalid size stands for no thumbnail at all.
    QTest::addColumn<QSize>("thumb");
    QTest::newRow("large square") << QSize(1200, 1200) << false << QSize(64, 64);
    // The longer side becomes 64: 400 shrinks to 64 and 100 to 16.
    QTest::newRow("tall") << QSize(100, 400) << false << QSize(16, 64);
    QTest::newRow("small stays small") << QSize(20, 20) << false << QSize(20, 20);
    // Random pixels hardly compress, so this row is the one that strains the limit in bytes.
    QTest::newRow("noise is still bounded") << QSize(2000, 2000) << true << QSize(64, 64);
    QTest::newRow("null") << QSize() << false << QSize();
}

void TestKeptSongs::thumbnailIsSmall()
{
    QFETCH(QSize, size);
    QFETCH(bool, noise);
    QFETCH(QSize, thumb);
    QImage image;
    if (size.isValid()) {
        image = QImage(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        if (noise)
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    image.setPixel(x, y, QRandomGenerator::global()->generate());
    }
    const QByteArray bytes = songThumbnail(image);
    QVERIFY(bytes.size() <= KeptSongs::thumbnailBytes);
    if (!thumb.isValid()) {
        QVERIFY(bytes.isEmpty());
        return;
    }
    QImage read;
    QVERIFY(read.loadFromData(bytes));
    QCOMPARE(read.size(), thumb);
}

QTEST_GUILESS_MAIN(TestKeptSongs)
#include "tst_keptsongs.moc"
