/*
 * Checks a disk cache of cover images through its public calls and the files it leaves in a
 * temporary folder. Each test points its own cache at a fresh folder with a byte bound, stores
 * generated images and then compares what the cache reports with what lies on disk. The eviction
 * test depends on order: it measures a stored cover, sets the bound from that, back-dates the
 * files and only then stores the one too many.
 */
#include "covers/covercache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestCoverCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storeAndFind_data();
    void storeAndFind();
    void evictsLeastRecentlyUsed();
    void coverAloneOverTheBoundIsNotKept();

private:
    static QImage noise(int side);
    static void age(const QString &path, int hours);
};

void TestCoverCache::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// Random pixels compress badly, so the file stays large for its side; seeding with the side gives
// the same picture on each run.
QImage TestCoverCache::noise(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    QRandomGenerator random(side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return image;
}

void TestCoverCache::age(const QString &path, int hours)
{
    // setFileTime works only on an open file, and Append opens it without cutting its content.
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600 * hours),
                             QFileDevice::FileModificationTime));
}

void TestCoverCache::storeAndFind_data()
{
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("opaque") << QColor(200, 40, 30) << QColor(200, 40, 30);
    // Kept as JPEG: transparency becomes the white it is usually shown on, not black.
    QTest::newRow("transparent") << QColor(0, 0, 0, 0) << QColor(255, 255, 255);
}

void TestCoverCache::storeAndFind()
{
    QFETCH(QColor, fill);
    QFETCH(QColor, expected);
    QTemporaryDir dir;
    CoverCache cache;
    // The folder is made on first use.
    cache.setLocation(dir.filePath(QStringLiteral("covers")), 1024 * 1024);
    QVERIFY(cache.find(QStringLiteral("k")).isEmpty());

    QImage cover(120, 80, QImage::Format_ARGB32);
    cover.fill(fill);
    const QString path = cache.store(QStringLiteral("k"), cover);
    QCOMPARE(path, dir.filePath(QStringLiteral("covers/k.jpg")));
    QCOMPARE(cache.find(QStringLiteral("k")), path);
    const QImage back(path);
    QCOMPARE(back.size(), QSize(120, 80));
    const QColor centre = back.pixelColor(60, 40);
    // JPEG is lossy, so each channel may be off by up to 7.
    QVERIFY2(qAbs(centre.red() - expected.red()) < 8 &&
                 qAbs(centre.green() - expected.green()) < 8 &&
                 qAbs(centre.blue() - expected.blue()) < 8,
             qPrintable(centre.name()));

    cache.remove(QStringLiteral("k"));
    QVERIFY(cache.find(QStringLiteral("k")).isEmpty());
}

void TestCoverCache::evictsLeastRecentlyUsed()
{
    QTemporaryDir dir;
    CoverCache cache;
    const QImage cover = noise(64);
    cache.setLocation(dir.path(), 1024 * 1024);
    const QString a = cache.store(QStringLiteral("a"), cover);
    QVERIFY(!a.isEmpty());
    // All three covers are the same image, so one size serves: with 6000 bytes the bound is 15000,
    // which holds two (12000) but not three (18000).
    const qint64 one = QFileInfo(a).size();
    // Room for two and a half covers: the third stored pushes one out.
    cache.setLocation(dir.path(), one * 5 / 2);
    const QString b = cache.store(QStringLiteral("b"), cover);
    QVERIFY(!b.isEmpty());
    age(a, 3);
    age(b, 2);
    // a is the oldest file, but it has just been used: b goes instead.
    QCOMPARE(cache.find(QStringLiteral("a")), a);
    const QString c = cache.store(QStringLiteral("c"), cover);
    QVERIFY(!c.isEmpty());
    QVERIFY(QFileInfo::exists(a));
    QVERIFY(!QFileInfo::exists(b));
    QVERIFY(QFileInfo::exists(c));
    QVERIFY(cache.find(QStringLiteral("b")).isEmpty());
}

void TestCoverCache::coverAloneOverTheBoundIsNotKept()
{
    QTemporaryDir dir;
    CoverCache cache;
    cache.setLocation(dir.path(), 1000);
    // A 200 by 200 noise image takes far more than 1000 bytes as JPEG; store reports the refusal
    // with an empty path.
    QVERIFY(cache.store(QStringLiteral("big"), noise(200)).isEmpty());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestCoverCache)
#include "tst_covercache.moc"
