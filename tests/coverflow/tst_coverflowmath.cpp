/*
 * Pins down fixed-point arithmetic in which 1024 stands for 1.0 and 1024 angle units make a full
 * turn. The sine table is checked against its formula first, then lookups between its entries,
 * then a sweep over four turns, and last multiplication and division. Expected values are exact
 * integers, so a change in rounding fails even when the result is off by one.
 */
#include "coverflow/fixedpoint.h"
#include "tests/support/testmode.h"

#include <QTest>

#include <cmath>

class TestCoverFlowMath : public QObject
{
    Q_OBJECT

private slots:
    void sineTableFollowsItsDefinition();
    void referenceValues_data();
    void referenceValues();
    void sineIsPeriodicAndNeverZero();
    void mulAndDiv_data();
    void mulAndDiv();
};

void TestCoverFlowMath::sineTableFollowsItsDefinition()
{
    const double pi = std::acos(-1.0);
    for (int i = 0; i <= kFixedSineSteps; ++i) {
        // Sampling half a unit late and rounding down keeps zero out of the table: entry 0 is
        // 3.14, stored as 3, and entry 32 is -3.14, stored as -4.
        const int expected = int(std::floor(1024.0 * std::sin(2.0 * pi * (16 * i + 0.5) / 1024.0)));
        QCOMPARE(fixedSineTable[i], expected);
    }
    QCOMPARE(fixedSineTable[0], 3);
    QCOMPARE(fixedSineTable[5], 485);
    QCOMPARE(fixedSineTable[16], 1023);
    QCOMPARE(fixedSineTable[32], -4);
    QCOMPARE(fixedSineTable[48], -1024);
    QCOMPARE(fixedSineTable[63], -98);
    QCOMPARE(fixedSineTable[64], fixedSineTable[0]);
}

void TestCoverFlowMath::referenceValues_data()
{
    QTest::addColumn<bool>("cosine");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("expected");
    QTest::newRow("sin 0") << false << 0 << 3;
    QTest::newRow("sin 199") << false << 199 << 961;
    QTest::newRow("cos 199") << true << 199 << 347;
    QTest::newRow("sin 256") << false << 256 << 1023;
    QTest::newRow("sin 768") << false << 768 << -1024;
    QTest::newRow("sin -199") << false << -199 << -960;
    // Wraps to 1023, 15/16 of the way from entry 63 (-98) to entry 64 (3): -98 + 101 * 15 / 16 =
    // -4.
    QTest::newRow("sin -1") << false << -1 << -4;
    QTest::newRow("sin 1023") << false << 1023 << -4;
    QTest::newRow("sin 8 interpolates") << false << 8 << 3 + (8 * 100) / 16;
    QTest::newRow("cos -256 is cos 768") << true << -256 << 3;
    QTest::newRow("sin far negative") << false << -1024 * 1000 - 199 << -960;
}

void TestCoverFlowMath::referenceValues()
{
    QFETCH(bool, cosine);
    QFETCH(int, angle);
    QFETCH(int, expected);
    QCOMPARE(cosine ? fixedCos(angle) : fixedSin(angle), expected);
}

void TestCoverFlowMath::sineIsPeriodicAndNeverZero()
{
    for (int a = -2048; a < 2048; ++a) {
        // A sine can then serve as a divisor, as in a cotangent.
        QVERIFY2(fixedSin(a) != 0, qPrintable(QString::number(a)));
        QVERIFY2(fixedCos(a) != 0, qPrintable(QString::number(a)));
        QCOMPARE(fixedSin(a), fixedSin(a + 1024));
        QCOMPARE(fixedCos(a), fixedSin(a + 256));
        QVERIFY(std::abs(fixedSin(a)) <= 1024);
    }
    // The smallest int is a multiple of 1024, hence angle 0, but negating it would overflow.
    QCOMPARE(fixedSin(std::numeric_limits<int>::min()), fixedSin(0));
}

void TestCoverFlowMath::mulAndDiv_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("quotient");
    QTest::newRow("one times one") << 1024 << 1024 << 1024 << 1024;
    QTest::newRow("half") << 2048 << 512 << 1024 << 4096;
    QTest::newRow("product rounds down") << -1 << 1 << -1 << -1024;
    // 32-bit a * b would overflow; the 64-bit intermediate keeps it exact.
    QTest::newRow("large") << 340625 << 1024 << 340625 << 340625;
    // The exact quotient is -341.33; a single truncating division would give -341, so the final
    // step must round down.
    QTest::newRow("quotient truncates to zero first") << -1 << 3 << -1 << -342;
    QTest::newRow("cotangent of tilt") << 347 << 961 << 325 << 369;
}

void TestCoverFlowMath::mulAndDiv()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, product);
    QFETCH(int, quotient);
    QCOMPARE(fixedMul(a, b), product);
    QCOMPARE(fixedDiv(a, b), quotient);
}

// Plain arithmetic needs no application object.
QTEST_APPLESS_MAIN(TestCoverFlowMath)
#include "tst_coverflowmath.moc"
