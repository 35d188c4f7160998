/*
 * Checks that wishes and watched stations survive closing and reopening the store's database file.
 * The first two tests write through one WishlistStore, let it go out of scope, then read through a
 * second one on the same path, so the results come from the file. The last test opens a path whose
 * folder does not exist. The tests share a temporary folder but use separate file names, so they
 * do not depend on each other's data.
 */
#include "directory/wishliststore.h"
#include "tests/support/testmode.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestWishlistStore : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots; if it fails, Qt Test skips them.
    void initTestCase() { QVERIFY(dir.isValid()); }
    void keepsEntriesAcrossOpenings();
    void watchesStations();
    void missingFileFindsNothingAndMakesNothing();

private:
    QTemporaryDir dir;
};

void TestWishlistStore::keepsEntriesAcrossOpenings()
{
    const QString db = dir.filePath("entries.db");
    const WishEntry queen{0, "Queen", "Bohemian Rhapsody", {"live", "remix"}, false};
    const WishEntry yesterday{0, QString(), "Yesterday", {}, true};
    qint64 queenId = 0;
    {
        WishlistStore store(db);
        queenId = store.add(queen);
        QVERIFY(queenId > 0);
        QVERIFY(store.add(yesterday) > queenId);
        // The same wish again is not kept twice.
        QCOMPARE(store.add(queen), queenId);
        // An entry without artist or title is refused with 0, which is not a valid id.
        QCOMPARE(store.add(WishEntry{}), 0);
    }
    WishlistStore store(db);
    QList<WishEntry> entries = store.entries();
    QCOMPARE(entries.size(), 2);
    // queen still has id 0 while the stored entry has queenId, so equality leaves the id out; that
    // is why it is compared separately.
    QCOMPARE(entries[0], queen);
    QCOMPARE(entries[0].id, queenId);
    QCOMPARE(entries[1], yesterday);
    QVERIFY(entries[1].artist.isNull() || entries[1].artist.isEmpty());

    WishEntry edited = entries[0];
    edited.title = "Radio Ga Ga";
    edited.exclusions.clear();
    // The row is found by id, and the emptied exclusion list must replace the old one.
    QVERIFY(store.update(edited));
    WishEntry unknown = edited;
    unknown.id = 999;
    QVERIFY(!store.update(unknown));
    QVERIFY(store.remove(entries[1].id));
    entries = store.entries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0], edited);
}

void TestWishlistStore::watchesStations()
{
    const QString db = dir.filePath("watched.db");
    {
        WishlistStore store(db);
        QVERIFY(store.watch({"key-a", "Radio A", "http://127.0.0.1:1/a"}));
        QVERIFY(store.watch({"key-b", "Radio B", "http://127.0.0.1:1/b"}));
        // The key identifies a station, so one without a key is refused.
        QVERIFY(!store.watch({QString(), "No key", "http://127.0.0.1:1/c"}));
        // Watching again keeps the place, with the new address.
        QVERIFY(store.watch({"key-a", "Radio A2", "http://127.0.0.1:2/a"}));
    }
    WishlistStore store(db);
    QList<KeptStation> watched = store.watched();
    QCOMPARE(watched.size(), 2);
    QCOMPARE(watched[0].key, QStringLiteral("key-a"));
    QCOMPARE(watched[0].name, QStringLiteral("Radio A2"));
    QCOMPARE(watched[0].address, QStringLiteral("http://127.0.0.1:2/a"));
    QCOMPARE(watched[1].key, QStringLiteral("key-b"));
    QVERIFY(store.isWatched("key-b"));
    QVERIFY(store.unwatch("key-b"));
    QVERIFY(!store.isWatched("key-b"));
    QCOMPARE(store.watched().size(), 1);
}

void TestWishlistStore::missingFileFindsNothingAndMakesNothing()
{
    const QString db = dir.filePath("missing/user.db");
    WishlistStore store(db);
    QVERIFY(store.entries().isEmpty());
    QVERIFY(store.watched().isEmpty());
    QVERIFY(!store.isWatched("key"));
    // Even a write must fail without creating the file.
    QVERIFY(!store.update({1, "A", "B", {}, false}));
    QVERIFY(!QFile::exists(db));
}

QTEST_GUILESS_MAIN(TestWishlistStore)
#include "tst_wishliststore.moc"
