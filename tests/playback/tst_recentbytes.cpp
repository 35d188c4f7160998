/*
 * Appends runs of letters to a RecentBytes in pieces and checks size() and last() against a plain
 * QByteArray that keeps everything, then checks what setting the capacity again and clear() do to
 * bytes already held.
 */
#include "playback/recentbytes.h"

#include <QtTest>

// The feeder's memory of what it handed to the output: the newest bytes, whatever the sizes of
// the pieces they came in.
class TestRecentBytes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void keepsTheNewest_data();
    void keepsTheNewest();
    void newCapacityForgets();
};

void TestRecentBytes::keepsTheNewest_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QList<int>>("pieces");
    QTest::addColumn<int>("asked");

    QTest::newRow("less than the capacity") << 10 << QList<int>{3, 4} << 7;
    // Asking beyond what is held gives just the 3 bytes there are, with no padding.
    QTest::newRow("asked for more than held") << 10 << QList<int>{3} << 8;
    QTest::newRow("exactly full") << 8 << QList<int>{5, 3} << 8;
    QTest::newRow("wraps around") << 8 << QList<int>{5, 6} << 8;
    // Twelve bytes, a to l, go through 8 places; the last 3 are jkl.
    QTest::newRow("wraps, a part asked") << 8 << QList<int>{5, 6, 1} << 3;
    QTest::newRow("one piece larger than all") << 8 << QList<int>{2, 20} << 8;
    QTest::newRow("many small pieces") << 7 << QList<int>{1, 2, 3, 1, 2, 3, 1, 2, 3} << 7;
    QTest::newRow("nothing asked") << 8 << QList<int>{5} << 0;
    QTest::newRow("no capacity") << 0 << QList<int>{5} << 5;
}

void TestRecentBytes::keepsTheNewest()
{
    QFETCH(int, capacity);
    QFETCH(QList<int>, pieces);
    QFETCH(int, asked);

    RecentBytes recent;
    recent.setCapacity(capacity);
    QByteArray all;
    char next = 'a';
    for (int n : pieces) {
        QByteArray piece;
        // The letters run on from piece to piece, and no row sends more than 22, so none repeats
        // and a misplaced byte shows.
        for (int i = 0; i < n; ++i, next = next == 'z' ? 'a' : char(next + 1))
            piece += next;
        all += piece;
        recent.append(piece);
    }
    const qsizetype held = qMin<qsizetype>(all.size(), capacity);
    QCOMPARE(recent.size(), held);
    // The request is capped at what is held, since all also keeps the bytes already dropped.
    QCOMPARE(recent.last(asked), all.right(qMin<qsizetype>(asked, held)));
}

void TestRecentBytes::newCapacityForgets()
{
    RecentBytes recent;
    recent.setCapacity(4);
    recent.append("abcdef");
    QCOMPARE(recent.last(4), QByteArray("cdef"));
    // Setting the same capacity again keeps the four bytes; only the change to 6 empties it.
    recent.setCapacity(4);
    QCOMPARE(recent.size(), 4);
    recent.setCapacity(6);
    QCOMPARE(recent.size(), 0);
    recent.append("xy");
    QCOMPARE(recent.last(6), QByteArray("xy"));
    recent.clear();
    QCOMPARE(recent.last(6), QByteArray());
}

QTEST_GUILESS_MAIN(TestRecentBytes)

#include "tst_recentbytes.moc"
