/*
 * Checks how the offsets between titles and found boundaries come down to one estimate, or to none
 * when too few of them agree. Each table row feeds a fresh learner its finds in order and compares
 * the outcome with the expected one. The last test hands one learner's kept finds to another,
 * which must then hold the same list and reach the same estimate.
 */
#include "recording/cutoffsetlearner.h"
#include "tests/support/testmode.h"

#include <QtTest>

#include <optional>

using Finds = QList<QPair<double, double>>; // offset, confidence
Q_DECLARE_METATYPE(Finds)
Q_DECLARE_METATYPE(std::optional<double>)

class TestCutOffsetLearner : public QObject
{
    Q_OBJECT

private slots:
    void estimate_data();
    void estimate();
    void keptFindsComeBack();
};

void TestCutOffsetLearner::estimate_data()
{
    QTest::addColumn<Finds>("finds");
    QTest::addColumn<std::optional<double>>("expected");
    const std::optional<double> none;
    const double sure = 0.9;
    QTest::newRow("no finds") << Finds{} << none;
    QTest::newRow("two agreeing finds are not enough") << Finds{{3.0, sure}, {3.2, sure}} << none;
    QTest::newRow("three agreeing, titles early")
        << Finds{{3.1, sure}, {2.8, sure}, {3.4, sure}} << std::optional<double>(3.1);
    // An even count has no single middle value: sorted, -4.4, -4.3, -4.0, -3.6 give (-4.3 + -4.0)
    // / 2 = -4.15.
    QTest::newRow("three agreeing, titles late")
        << Finds{{-4.3, sure}, {-3.6, sure}, {-4.0, sure}, {-4.4, sure}}
        << std::optional<double>(-4.15);
    QTest::newRow("unsure finds do not count")
        << Finds{{3.0, 0.5}, {3.0, 0.59}, {3.0, sure}, {3.0, sure}} << none;
    QTest::newRow("crossfaded station")
        << Finds{{1.0, 0.45}, {1.2, 0.45}, {0.9, 0.4}, {1.1, 0.45}, {1.0, 0.45}} << none;
    // The median of all four would be (2.9 + 3.0) / 2 = 2.95. With -8.0 left out first, the middle
    // of 2.9, 3.0 and 3.2 is 3.0.
    QTest::newRow("a stray find moves nothing")
        << Finds{{3.0, sure}, {-8.0, sure}, {3.2, sure}, {2.9, sure}} << std::optional<double>(3.0);
    QTest::newRow("scattered finds") << Finds{{-6, sure}, {-2, sure}, {2, sure}, {6, sure}} << none;
    // Three finds near 3 would be enough by count, but three of six are only half.
    QTest::newRow("no majority agrees")
        << Finds{{3, sure}, {3.1, sure}, {2.9, sure}, {-6, sure}, {-6.5, sure}, {-7, sure}} << none;
    QTest::newRow("finds beyond the window do not count")
        << Finds{{12, sure}, {12, sure}, {12, sure}, {-30, sure}} << none;
    // The station changed its delay: the newest finds outweigh the old ones.
    Finds changed;
    for (int i = 0; i < CutOffsetLearner::keptFinds; ++i)
        changed.append({3.0, sure});
    // One more than half of what is kept, so these win only if the oldest finds have dropped out
    // to make room.
    for (int i = 0; i < CutOffsetLearner::keptFinds / 2 + 1; ++i)
        changed.append({-2.0, sure});
    QTest::newRow("the newest finds win") << changed << std::optional<double>(-2.0);
}

void TestCutOffsetLearner::estimate()
{
    QFETCH(Finds, finds);
    QFETCH(std::optional<double>, expected);
    CutOffsetLearner learner;
    for (const auto &find : finds)
        learner.add(find.first, find.second);
    QVERIFY(learner.finds().size() <= CutOffsetLearner::keptFinds);
    const std::optional<double> estimate = learner.estimate();
    // A mismatch ends the test here, so *estimate below is read only when it holds a value.
    QCOMPARE(estimate.has_value(), expected.has_value());
    if (expected)
        QVERIFY2(qAbs(*estimate - *expected) < 1e-9, QByteArray::number(*estimate));
}

// What is kept between runs gives the same estimate; bad values are dropped.
void TestCutOffsetLearner::keptFindsComeBack()
{
    CutOffsetLearner learner;
    QVERIFY(learner.add(-3.9, 0.8));
    QVERIFY(learner.add(-4.2, 1.0));
    // The result of add() tells whether the find was kept; a refused one must not show up in
    // finds() below.
    QVERIFY(!learner.add(-4.0, 0.3));
    QVERIFY(!learner.add(qQNaN(), 1.0));
    QVERIFY(learner.add(-4.1, 0.7));
    const CutOffsetLearner again(learner.finds());
    QCOMPARE(again.finds(), (QList<double>{-3.9, -4.2, -4.1}));
    QCOMPARE(again.estimate(), learner.estimate());
    QVERIFY(again.estimate().has_value());
    QCOMPARE(CutOffsetLearner({qInf(), 2.0, 50.0}).finds(), QList<double>{2.0});
}

QTEST_GUILESS_MAIN(TestCutOffsetLearner)
#include "tst_cutoffsetlearner.moc"
