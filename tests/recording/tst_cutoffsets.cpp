#include "directory/cutoffsets.h"
#include "tests/support/testmode.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class TestCutOffsets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void keptByStationAndSurvives();
    void manualOffsetIsSetAndReset();
    void missingFileFindsNothingAndMakesNothing();
    void keysAreOnlyData();

private:
    QTemporaryDir dir;
};

// Each station keeps its own finds; another store on the same file (the next run) reads them.
void TestCutOffsets::keptByStationAndSurvives()
{
    const QString path = dir.filePath("survive/user.db");
    {
        CutOffsets store(path);
        QVERIFY(store.setFinds("uuid-early", {3.1, 2.9, 3.25}));
        QVERIFY(store.setFinds("http://127.0.0.1:8000/late", {-4.0, -4.5}));
        QVERIFY(store.setFinds("uuid-early", {3.1, 2.9, 3.25, 3.0}));
    }
    CutOffsets again(path);
    QCOMPARE(again.offset("uuid-early").finds, (QList<double>{3.1, 2.9, 3.25, 3.0}));
    QCOMPARE(again.offset("http://127.0.0.1:8000/late").finds, (QList<double>{-4.0, -4.5}));
    QVERIFY(!again.offset("uuid-early").manual);
    QVERIFY(again.offset("unknown").finds.isEmpty());
}

// A manual offset sits beside the finds: setting one keeps them, and so does resetting it.
void TestCutOffsets::manualOffsetIsSetAndReset()
{
    CutOffsets store(dir.filePath("manual.db"));
    QVERIFY(store.setManual("s", 1.5));
    QCOMPARE(store.offset("s").manual, std::optional<double>(1.5));
    QVERIFY(store.offset("s").finds.isEmpty());
    QVERIFY(store.setFinds("s", {2.0, 2.2, 2.1}));
    QCOMPARE(store.offset("s").manual, std::optional<double>(1.5));
    QVERIFY(store.setManual("s", std::nullopt));
    QVERIFY(!store.offset("s").manual);
    QCOMPARE(store.offset("s").finds, (QList<double>{2.0, 2.2, 2.1}));
    QVERIFY(!store.setManual("s", qQNaN()));
    QVERIFY(!store.setFinds(QString(), {1.0}));
}

void TestCutOffsets::missingFileFindsNothingAndMakesNothing()
{
    const QString path = dir.filePath("none/user.db");
    CutOffsets store(path);
    QVERIFY(store.offset("s").finds.isEmpty());
    QVERIFY(!store.offset("s").manual);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(dir.filePath("none")));
}

// A station key that looks like SQL is stored and found as it is, and touches no other row.
void TestCutOffsets::keysAreOnlyData()
{
    const QString path = dir.filePath("keys.db");
    CutOffsets store(path);
    const QString key = "x'); DROP TABLE cut_offsets; --";
    QVERIFY(store.setFinds("other", {1.0}));
    QVERIFY(store.setFinds(key, {2.0}));
    QVERIFY(store.setManual(key, -3.0));
    QCOMPARE(store.offset(key).finds, QList<double>{2.0});
    QCOMPARE(store.offset(key).manual, std::optional<double>(-3.0));
    QCOMPARE(store.offset("other").finds, QList<double>{1.0});
}

QTEST_GUILESS_MAIN(TestCutOffsets)
#include "tst_cutoffsets.moc"
