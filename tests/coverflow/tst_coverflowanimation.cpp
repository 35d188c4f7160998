/*
 * Checks the fixed-point movement of the cover strip, step by step and to the exact unit. A
 * CoverFlowScene holds the centre slide and the placements on both sides of it; a
 * CoverFlowAnimation works on that scene, animateTo() setting the goal and each advance() moving
 * position and placements one step. Positions count 65536 units per slide, so slide 2 rests at
 * 131072. The tests call advance() themselves rather than waiting for the timer, which makes step
 * counts and intermediate values repeatable, and they compare finished moves with a freshly laid
 * out scene.
 */
#include "coverflow/coverflowanimation.h"
#include "coverflow/coverflowscene.h"
#include "tests/support/testmode.h"

#include <QTest>

namespace
{

// Exact equality with no tolerance: a move that ends even one unit off its resting place counts as
// different.
bool samePlacement(const SlidePlacement &a, const SlidePlacement &b)
{
    return a.index == b.index && a.angle == b.angle && a.x == b.x && a.depth == b.depth &&
           a.opacity == b.opacity;
}

bool sameLayout(const CoverFlowScene &a, const CoverFlowScene &b)
{
    if (!samePlacement(a.centerPlacement, b.centerPlacement))
        return false;
    // The sizes are compared first because the loops below index both scenes by the length of the
    // first one.
    if (a.leftPlacements.size() != b.leftPlacements.size() ||
        a.rightPlacements.size() != b.rightPlacements.size())
        return false;
    for (size_t i = 0; i < a.leftPlacements.size(); ++i)
        if (!samePlacement(a.leftPlacements[i], b.leftPlacements[i]))
            return false;
    for (size_t i = 0; i < a.rightPlacements.size(); ++i)
        if (!samePlacement(a.rightPlacements[i], b.rightPlacements[i]))
            return false;
    return true;
}

// A scene at rest around `center` with the animation idle there, as the widget leaves them.
struct Strip {
    // The order matters: computeGeometry() derives the side offsets from slideWidth, and
    // resetPlacements() then places the slides from those offsets and centerIndex. halt() comes
    // last to bring the animation's own position and target to the same slide.
    explicit Strip(int center, int slideWidth = 250) : animation(&scene)
    {
        scene.slideWidth = slideWidth;
        scene.computeGeometry();
        scene.centerIndex = center;
        scene.resetPlacements();
        animation.halt(center);
    }

    // Steps until the move ends; returns the number of steps, or -1 if it never ends.
    int runToRest(int limit = 1000)
    {
        // The step that ends the move is counted too. Since advance() runs before the check, a
        // strip already at rest gives 1, not 0; the limit keeps a move that never settles from
        // hanging the test.
        for (int steps = 1; steps <= limit; ++steps) {
            animation.advance();
            if (!animation.isMoving())
                return steps;
        }
        return -1;
    }

    // Declared before animation because members are constructed in this order, and the animation
    // is given a pointer to the scene.
    CoverFlowScene scene;
    CoverFlowAnimation animation;
};

} // namespace

class TestCoverFlowAnimation : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void restLayout();
    void restLayoutNamesSlidesBeyondTheList();
    void stepCounts_data();
    void stepCounts();
    void movesToTheLeftLandOnTarget_data();
    void movesToTheLeftLandOnTarget();
    void firstStepFadesTheOuterSlides();
    void halfwayStepOpacities();
    void idleAdvanceChangesNothing();
    void crossingToTheRightDropsTheCarry();
    void crossingToTheLeftWaitsForTheLowerBoundary();
    void retargetBehindReverses();
    void retargetToCentreEndsNextStep();
    void retargetToCentreAcrossBoundaryComesBack();
    void haltStopsAtIndex();
};

// Expected offsets follow two sums in whole numbers: X is 677 * (width / 2) + width * 1024, and Y
// is 961 * (width / 2) + width * 1024 / 4. For 250 that gives 84625 + 256000 = 340625 and 120125 +
// 64000 = 184125.
void TestCoverFlowAnimation::geometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("sideOffsetX");
    QTest::addColumn<int>("sideOffsetY");
    QTest::newRow("default 250") << 250 << 340625 << 184125;
    QTest::newRow("100") << 100 << 677 * 50 + 102400 << 50 * 961 + 25600;
    // An odd width shows that the half is rounded down before it is multiplied: 251 / 2 counts as
    // 125, giving 341649 and 184381.
    QTest::newRow("odd 251") << 251 << 677 * 125 + 251 * 1024 << 125 * 961 + (251 * 1024) / 4;
}

void TestCoverFlowAnimation::geometry()
{
    QFETCH(int, width);
    QFETCH(int, sideOffsetX);
    QFETCH(int, sideOffsetY);
    CoverFlowScene scene;
    scene.slideWidth = width;
    scene.computeGeometry();
    QCOMPARE(scene.tilt, 199);
    QCOMPARE(scene.spacing, 40);
    QCOMPARE(scene.sideOffsetX, sideOffsetX);
    QCOMPARE(scene.sideOffsetY, sideOffsetY);
}

// No computeGeometry() call here, so this also checks that a new scene already carries the
// geometry of its default width of 250.
void TestCoverFlowAnimation::restLayout()
{
    CoverFlowScene scene;
    QCOMPARE(scene.slideWidth, 250);
    QCOMPARE(scene.slideHeight, 250);
    QCOMPARE(scene.reflection, ReflectionStyle::Blurred);
    scene.centerIndex = 7;
    scene.resetPlacements();

    QVERIFY(samePlacement(scene.centerPlacement, SlidePlacement{7, 0, 0, 0, 256}));
    QCOMPARE(int(scene.leftPlacements.size()), 6);
    QCOMPARE(int(scene.rightPlacements.size()), 6);
    // From the centre outwards: four opaque slides, one at half strength and one invisible. The
    // invisible slot lets a slide enter or leave at the edge without popping.
    const int opacity[6] = {256, 256, 256, 256, 128, 0};
    for (int i = 0; i < 6; ++i) {
        const SlidePlacement &l = scene.leftPlacements[size_t(i)];
        const SlidePlacement &r = scene.rightPlacements[size_t(i)];
        QVERIFY(samePlacement(
            l, SlidePlacement{6 - i, 199, -340625 - 40 * 1024 * i, 184125, opacity[i]}));
        QVERIFY(samePlacement(
            r, SlidePlacement{8 + i, -199, 340625 + 40 * 1024 * i, 184125, opacity[i]}));
    }
}

void TestCoverFlowAnimation::restLayoutNamesSlidesBeyondTheList()
{
    CoverFlowScene scene;
    // Read before any resetPlacements(), so a new scene must already be laid out around slide 0.
    // Its left side then names slides -1 to -6: placements carry plain index arithmetic, whether
    // or not such a slide exists.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(scene.leftPlacements[size_t(i)].index, -1 - i);
    scene.centerIndex = 2;
    scene.resetPlacements();
    for (int i = 0; i < 6; ++i)
        QCOMPARE(scene.rightPlacements[size_t(i)].index, 3 + i);
}

// Far from the target each further slide costs two steps, as one step covers 33264 of the 65536
// units: 5 slides take 36 steps and 10 take 46. The rest is the slow-down near the target, so a
// single slide still needs 27. Starting slide and slide width must not change the count.
void TestCoverFlowAnimation::stepCounts_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("slides");
    QTest::addColumn<int>("slideWidth");
    QTest::addColumn<int>("steps");
    QTest::newRow("1 slide") << 0 << 1 << 250 << 27;
    QTest::newRow("2 slides") << 0 << 2 << 250 << 30;
    QTest::newRow("3 slides") << 0 << 3 << 250 << 32;
    QTest::newRow("5 slides") << 0 << 5 << 250 << 36;
    QTest::newRow("10 slides") << 0 << 10 << 250 << 46;
    QTest::newRow("1 slide from 4") << 4 << 1 << 250 << 27;
    QTest::newRow("10 slides, narrow slides") << 0 << 10 << 80 << 46;
    QTest::newRow("3 slides, wide slides") << 2 << 3 << 600 << 32;
}

void TestCoverFlowAnimation::stepCounts()
{
    QFETCH(int, from);
    QFETCH(int, slides);
    QFETCH(int, slideWidth);
    QFETCH(int, steps);
    Strip strip(from, slideWidth);
    strip.animation.animateTo(from + slides);
    QVERIFY(strip.animation.isMoving());
    QCOMPARE(strip.animation.direction, 1);
    QCOMPARE(strip.runToRest(), steps);

    QCOMPARE(strip.scene.centerIndex, from + slides);
    QCOMPARE(strip.animation.direction, 0);
    QCOMPARE(strip.animation.position, (from + slides) * 65536);
    // The reference scene never moved, so equality proves that no rounding from the steps is left
    // in the placements.
    CoverFlowScene rest;
    rest.slideWidth = slideWidth;
    rest.computeGeometry();
    rest.centerIndex = from + slides;
    rest.resetPlacements();
    QVERIFY(sameLayout(strip.scene, rest));
}

void TestCoverFlowAnimation::movesToTheLeftLandOnTarget_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("one") << 5 << 4;
    QTest::newRow("five") << 5 << 0;
    // The animation does not stop at slide 0 by itself; a target of -1 is reached like any other.
    QTest::newRow("past the first slide") << 0 << -1;
}

void TestCoverFlowAnimation::movesToTheLeftLandOnTarget()
{
    QFETCH(int, from);
    QFETCH(int, to);
    Strip strip(from);
    strip.animation.animateTo(to);
    QCOMPARE(strip.animation.direction, -1);
    int changes = 0;
    int last = from;
    for (int i = 0; i < 1000 && strip.animation.isMoving(); ++i) {
        strip.animation.advance();
        if (strip.scene.centerIndex != last) {
            // The centre may shift by one slide per step at most, so no slide is skipped on the
            // way.
            QCOMPARE(strip.scene.centerIndex, last - 1);
            last = strip.scene.centerIndex;
            ++changes;
        }
    }
    QVERIFY(!strip.animation.isMoving());
    QCOMPARE(strip.scene.centerIndex, to);
    QCOMPARE(changes, from - to);
    QCOMPARE(strip.scene.centerPlacement.x, 0);
    QCOMPARE(strip.scene.leftPlacements[5].opacity, 0);
}

void TestCoverFlowAnimation::firstStepFadesTheOuterSlides()
{
    Strip strip(0);
    strip.animation.animateTo(1);
    strip.animation.advance();
    QCOMPARE(strip.animation.position, 16944);
    QCOMPARE(strip.scene.centerIndex, 0);
    // frac 16944: fade 66, h 33.
    QCOMPARE(strip.scene.rightPlacements[5].opacity, 33);
    QCOMPARE(strip.scene.rightPlacements[4].opacity, 128 + 33);
    QCOMPARE(strip.scene.rightPlacements[3].opacity, 256);
    // At a full slide h would reach 128. The left slots would then be at 0 and 128, just what the
    // slots one further out have at rest, so renumbering the slides at a crossing causes no jump
    // in opacity.
    QCOMPARE(strip.scene.leftPlacements[5].opacity, 0);
    QCOMPARE(strip.scene.leftPlacements[4].opacity, 128 - 33);
    QCOMPARE(strip.scene.leftPlacements[3].opacity, 256 - 33);
    QCOMPARE(strip.scene.leftPlacements[2].opacity, 256);
    QCOMPARE(strip.scene.centerPlacement.opacity, 256);

    // The centre turns away by tilt * frac / 65536 and the next slide turns in.
    QCOMPARE(strip.scene.centerPlacement.angle, (199 * 16944) >> 16);
    // The same fraction in 1024ths of a slide, rounded down: 264.
    const int ftick = (16944 * 1024) >> 16;
    QCOMPARE(strip.scene.centerPlacement.x, -fixedMul(340625, ftick));
    QCOMPARE(strip.scene.centerPlacement.depth, fixedMul(184125, ftick));
    const int remain = 65536 - 16944;
    // The negation has to come before the shift, which rounds downwards: -9669808 >> 16 is -148,
    // while shifting first and negating after would give -147.
    QCOMPARE(strip.scene.rightPlacements[0].angle, (-(199 * remain)) >> 16);
    QCOMPARE(strip.scene.rightPlacements[0].x, fixedMul(340625, (remain * 1024) >> 16));
    // Outer slides only slide along by part of the spacing: this one stands at 340625 + 40 * 760 =
    // 371025, on its way to the innermost place at 340625.
    QCOMPARE(strip.scene.rightPlacements[1].x, 340625 + 40 * (1024 - ftick));
    QCOMPARE(strip.scene.leftPlacements[1].x, -(340625 + 40 * (ftick + 1024)));
}

void TestCoverFlowAnimation::halfwayStepOpacities()
{
    // Two or more slides from the target a step covers 33264 units; starting 496 units before
    // the centre puts frac at exactly 32768 after it.
    Strip strip(0);
    strip.animation.animateTo(5);
    strip.animation.position = 32768 - 33264;
    strip.animation.advance();
    QCOMPARE(strip.animation.position, 32768);
    QCOMPARE(strip.scene.rightPlacements[5].opacity, 64);
    // Here fade is 128 and h is 64, so the half-strength slot rises to 128 + 64 while its partner
    // on the left falls to 128 - 64.
    QCOMPARE(strip.scene.rightPlacements[4].opacity, 192);
    QCOMPARE(strip.scene.leftPlacements[4].opacity, 64);
    QCOMPARE(strip.scene.leftPlacements[3].opacity, 192);
}

void TestCoverFlowAnimation::idleAdvanceChangesNothing()
{
    Strip strip(3);
    CoverFlowScene before;
    before.centerIndex = 3;
    before.resetPlacements();
    strip.animation.advance();
    QVERIFY(sameLayout(strip.scene, before));
    QCOMPARE(strip.animation.position, 3 * 65536);
    QCOMPARE(strip.scene.centerIndex, 3);

    // A running timer with direction 0 does nothing either.
    strip.animation.stepTimer.start(30);
    strip.animation.advance();
    QVERIFY(sameLayout(strip.scene, before));
}

void TestCoverFlowAnimation::crossingToTheRightDropsTheCarry()
{
    Strip strip(0);
    strip.animation.animateTo(6);
    int previous = strip.animation.position;
    bool crossedTwo = false;
    while (strip.animation.isMoving() && !crossedTwo) {
        const int centreBefore = strip.scene.centerIndex;
        strip.animation.advance();
        if (centreBefore == 1 && strip.scene.centerIndex == 2) {
            crossedTwo = true;
            QVERIFY(previous < 2 * 65536);
            // Two steps from slide 1 would reach 65536 + 2 * 33264 = 132064. The 992 units past
            // the boundary are dropped, so each slide starts from its exact position.
            QCOMPARE(strip.animation.position, 2 * 65536);
            QCOMPARE(strip.scene.centerPlacement.index, 2);
            QCOMPARE(strip.scene.leftPlacements[0].index, 1);
            QCOMPARE(strip.scene.rightPlacements[5].index, 8);
        } else {
            QVERIFY(strip.animation.position > previous);
        }
        previous = strip.animation.position;
    }
    QVERIFY(crossedTwo);
}

// Going left, position falls below 5 * 65536 with the first step, yet slide 5 has to stay the
// centre until slide 4's own position is reached. Simply rounding position down to a slide would
// change the centre too early.
void TestCoverFlowAnimation::crossingToTheLeftWaitsForTheLowerBoundary()
{
    Strip strip(5);
    strip.animation.animateTo(1);
    for (int i = 0; i < 200 && strip.scene.centerIndex == 5; ++i) {
        const int before = strip.animation.position;
        strip.animation.advance();
        if (strip.scene.centerIndex == 5) {
            QVERIFY(strip.animation.position >= 4 * 65536);
            QVERIFY(strip.animation.position < before);
        }
    }
    QCOMPARE(strip.scene.centerIndex, 4);
    QCOMPARE(strip.animation.position, 4 * 65536);
}

void TestCoverFlowAnimation::retargetBehindReverses()
{
    Strip strip(0);
    strip.animation.animateTo(4);
    while (strip.scene.centerIndex < 2)
        strip.animation.advance();
    QCOMPARE(strip.animation.direction, 1);
    strip.animation.animateTo(0); // running: only the target changes
    QCOMPARE(strip.animation.direction, 1);
    strip.animation.advance();
    QCOMPARE(strip.animation.direction, -1);
    QVERIFY(strip.runToRest() > 0);
    QCOMPARE(strip.scene.centerIndex, 0);
}

void TestCoverFlowAnimation::retargetToCentreEndsNextStep()
{
    Strip strip(0);
    strip.animation.animateTo(4);
    while (strip.scene.centerIndex < 1)
        strip.animation.advance();
    // Right after a crossing the next boundary is a whole slide away.
    strip.animation.animateTo(strip.scene.centerIndex);
    strip.animation.advance();
    // The centre already equals the new target after this step, so the move ends at once, and the
    // part of a slide just travelled is replaced by the resting layout.
    QVERIFY(!strip.animation.isMoving());
    QCOMPARE(strip.scene.centerIndex, 1);
    CoverFlowScene rest;
    rest.centerIndex = 1;
    rest.resetPlacements();
    QVERIFY(sameLayout(strip.scene, rest));
}

void TestCoverFlowAnimation::retargetToCentreAcrossBoundaryComesBack()
{
    // Near the end of a one-slide move to the right the strip is almost at slide 1; calling
    // it back to slide 0 still lets the next step cross the boundary, and then it turns round.
    Strip strip(0);
    strip.animation.animateTo(1);
    // Stops within 5536 units of the boundary at 65536, while slide 0 is still the centre.
    while (strip.animation.position < 60000)
        strip.animation.advance();
    QCOMPARE(strip.scene.centerIndex, 0);
    strip.animation.animateTo(0);
    strip.animation.advance();
    QCOMPARE(strip.scene.centerIndex, 1);
    QCOMPARE(strip.animation.direction, -1);
    QVERIFY(strip.animation.isMoving());
    QVERIFY(strip.runToRest() > 0);
    QCOMPARE(strip.scene.centerIndex, 0);
    CoverFlowScene rest;
    QVERIFY(sameLayout(strip.scene, rest));
}

// halt() works in the middle of a move and on any index, even one unrelated to the target:
// position and target both jump to slide 7. The centre in the scene is not checked here; Strip
// sets that separately.
void TestCoverFlowAnimation::haltStopsAtIndex()
{
    Strip strip(0);
    strip.animation.animateTo(3);
    strip.animation.advance();
    strip.animation.halt(7);
    QVERIFY(!strip.animation.isMoving());
    QCOMPARE(strip.animation.direction, 0);
    QCOMPARE(strip.animation.targetIndex, 7);
    QCOMPARE(strip.animation.position, 7 * 65536);
}

// The tests need no display, only a core application. None of them runs an event loop, so no timer
// event can slip an extra step between the direct advance() calls.
QTEST_GUILESS_MAIN(TestCoverFlowAnimation)
#include "tst_coverflowanimation.moc"
