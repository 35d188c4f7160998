#include "coverflow/coverflowanimation.h"
#include "coverflow/coverflowrenderer.h"
#include "coverflow/coverflowscene.h"
#include "tests/support/testmode.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

namespace
{

constexpr QRgb kBlack = 0xff000000u;

QImage solid(QRgb colour, int w = 250, int h = 250)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// A renderer drawing `scene` into a frame the size of a hidden host widget.
struct Stage {
    explicit Stage(int w, int h)
    {
        host.resize(w, h);
        renderer.scene = &scene;
        renderer.widget = &host;
        renderer.initialize();
    }

    const QImage &compose()
    {
        renderer.needsCompose = true;
        return renderer.updateFrame();
    }

    void addSlides(int count, const QImage &image, const QString &title = QString())
    {
        for (int i = 0; i < count; ++i)
            scene.appendSlide(image, title);
    }

    QWidget host;
    CoverFlowScene scene;
    CoverFlowSoftwareRenderer renderer;
};

// Bounding box of the pixels where two frames differ.
QRect differences(const QImage &a, const QImage &b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Columns of row y whose pixel satisfies `pred`, as the span from first to last.
template <typename Pred> QPair<int, int> span(const QImage &img, int y, Pred pred)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < img.width(); ++x) {
        if (pred(img.pixel(x, y))) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

} // namespace

class TestCoverFlowRenderer : public QObject
{
    Q_OBJECT

private slots:
    void mixRgb_data();
    void mixRgb();
    void surfaceLayout_data();
    void surfaceLayout();
    void blurredReflectionIsSmooth();
    void frameAtRest();
    void sidesNeverCoverTheCentre_data();
    void sidesNeverCoverTheCentre();
    void sideSlidesKeepOffAFullWidthCentre();
    void titleRectangle_data();
    void titleRectangle();
    void noTitleForCentreOutsideTitles_data();
    void noTitleForCentreOutsideTitles();
    void sideSlidesShowWithoutCentreSlide();
    void placementsThatDrawNothing_data();
    void placementsThatDrawNothing();
    void emptySceneIsPlainBackground();
    void nullPictureShowsPlaceholder();
    void replacedPictureRebuildsOnlyItsSurface();
    void surfacesFollowPicturesNotPositions();
    void changesOnlyWhatTheFrameNeeds_data();
    void changesOnlyWhatTheFrameNeeds();
    void reusedImageAddressStillRebuilds();
    void backgroundChangeRebuildsSurfaces();
    void resizeRebuildsFrameAndRays();
    void slideSizeChangeRebuildsSurfaces();
    void cacheHoldsAtMostHundredSurfaces();
    void zeroSizedFrameDrawsNothing_data();
    void zeroSizedFrameDrawsNothing();
    void slideEdgeInTheViewersPlane();
    void columnParallelToSlideIsSkipped();
    void columnReadsStayInsideTheRow();
};

void TestCoverFlowRenderer::mixRgb_data()
{
    QTest::addColumn<QRgb>("c1");
    QTest::addColumn<QRgb>("c2");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QRgb>("expected");
    QTest::newRow("opaque") << QRgb(0x00123456) << QRgb(0xff654321) << 256 << QRgb(0xff123456);
    QTest::newRow("transparent") << QRgb(0xff123456) << QRgb(0x00654321) << 0 << QRgb(0xff654321);
    QTest::newRow("half white over black") << QRgb(0xffffffff) << kBlack << 128 << QRgb(0xff7f7f7f);
    // Each quotient truncates on its own: 255*100/256 = 99, 255*156/256 = 155.
    QTest::newRow("separate truncation")
        << QRgb(0xffff0000) << QRgb(0xffff0000) << 100 << QRgb(0xfffe0000);
}

void TestCoverFlowRenderer::mixRgb()
{
    QFETCH(QRgb, c1);
    QFETCH(QRgb, c2);
    QFETCH(int, weight);
    QFETCH(QRgb, expected);
    QCOMPARE(::mixRgb(c1, c2, weight), expected);
}

void TestCoverFlowRenderer::surfaceLayout_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("none") << int(ReflectionStyle::None);
    QTest::newRow("plain") << int(ReflectionStyle::Plain);
    QTest::newRow("blurred") << int(ReflectionStyle::Blurred);
}

void TestCoverFlowRenderer::surfaceLayout()
{
    QFETCH(int, style);
    const QRgb bg = qRgb(10, 20, 30);
    QImage picture(250, 250, QImage::Format_RGB32);
    for (int y = 0; y < 250; ++y)
        for (int x = 0; x < 250; ++x)
            picture.setPixel(x, y, qRgb(x, y, 200));

    const auto surface =
        CoverFlowSoftwareRenderer::buildSurface(picture, 250, 250, bg, ReflectionStyle(style));
    QCOMPARE(surface->size(), QSize(500, 250));
    QCOMPARE(surface->format(), QImage::Format_RGB32);
    for (int r = 0; r < 250; ++r) {
        const QRgb *row = reinterpret_cast<const QRgb *>(surface->constScanLine(r));
        for (int p = 0; p <= 82; ++p)
            QCOMPARE(row[p], bg | kBlack);
        for (int p = 83; p <= 332; ++p)
            QCOMPARE(row[p], picture.pixel(r, p - 83));
        for (int p = 333; p <= 499; ++p) {
            const int y = p - 333;
            const int weight = (128 * (167 - y)) / 167;
            if (style == int(ReflectionStyle::None))
                QCOMPARE(row[p], bg | kBlack);
            else if (style == int(ReflectionStyle::Plain))
                QCOMPARE(row[p], ::mixRgb(picture.pixel(r, 249 - y), bg, weight));
            else
                QCOMPARE(qAlpha(row[p]), 255);
        }
    }
    if (style == int(ReflectionStyle::Plain)) {
        // The mirrored bottom row at half weight, fading to the background.
        QCOMPARE(surface->pixel(333, 7), ::mixRgb(qRgb(7, 249, 200), bg, 128));
        QCOMPARE(surface->pixel(499, 7), bg | kBlack);
    }
}

void TestCoverFlowRenderer::blurredReflectionIsSmooth()
{
    // A one-pixel checkerboard gives the sharpest possible reflection; the blur must leave only
    // small steps between neighbours while the picture itself stays sharp.
    QImage checker(250, 250, QImage::Format_RGB32);
    for (int y = 0; y < 250; ++y)
        for (int x = 0; x < 250; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? 0xffffffffu : kBlack);
    const auto plain =
        CoverFlowSoftwareRenderer::buildSurface(checker, 250, 250, kBlack, ReflectionStyle::Plain);
    const auto blurred = CoverFlowSoftwareRenderer::buildSurface(checker, 250, 250, kBlack,
                                                                 ReflectionStyle::Blurred);
    int plainStep = 0;
    int blurredStep = 0;
    for (int r = 10; r < 240; ++r) {
        for (int p = 340; p < 400; ++p) {
            plainStep = std::max(plainStep,
                                 std::abs(qRed(plain->pixel(p, r)) - qRed(plain->pixel(p + 1, r))));
            blurredStep = std::max(
                blurredStep, std::abs(qRed(blurred->pixel(p, r)) - qRed(blurred->pixel(p + 1, r))));
            QCOMPARE(qRed(blurred->pixel(p, r)), qBlue(blurred->pixel(p, r)));
        }
    }
    QVERIFY2(plainStep > 100, qPrintable(QString::number(plainStep)));
    QVERIFY2(blurredStep < 20, qPrintable(QString::number(blurredStep)));
    for (int r = 0; r < 250; ++r)
        for (int p = 83; p <= 332; ++p)
            QCOMPARE(blurred->pixel(p, r), checker.pixel(r, p - 83));
}

void TestCoverFlowRenderer::frameAtRest()
{
    Stage stage(800, 300);
    for (int i = 0; i < 7; ++i)
        stage.scene.appendSlide(solid(qRgb(0, 40 + 30 * i, 0)), QString());
    stage.scene.centerIndex = 3;
    stage.scene.resetPlacements();
    const QImage &frame = stage.compose();
    QCOMPARE(frame.size(), QSize(800, 300));
    QCOMPARE(frame.format(), QImage::Format_RGB32);

    const QRgb centre = qRgb(0, 130, 0);
    const QRgb nearLeft = qRgb(0, 100, 0);
    const QRgb nearRight = qRgb(0, 160, 0);
    const auto centreSpan = span(frame, 150, [&](QRgb p) { return p == centre; });
    QCOMPARE(centreSpan, qMakePair(275, 524));
    const auto leftSpan = span(frame, 150, [&](QRgb p) { return p == nearLeft; });
    QCOMPARE(leftSpan, qMakePair(90, 253));
    const auto rightSpan = span(frame, 150, [&](QRgb p) { return p == nearRight; });
    QCOMPARE(rightSpan, qMakePair(546, 710));

    // One frame column per slide column at the centre, and the whole height is covered.
    const QRect r = stage.renderer.projectSlide(stage.scene.centerPlacement, -1, -1);
    QCOMPARE(r, QRect(QPoint(275, 0), QPoint(524, 299)));
    // The column is filled in pairs of rows from the middle outwards and stops when the lower
    // row leaves the frame, so the top two rows of an even-height frame keep the background.
    // The picture's top lies above the frame; its reflection begins 83 rows below the middle.
    QCOMPARE(frame.pixel(400, 2), centre);
    QCOMPARE(frame.pixel(400, 1), kBlack);
    QCOMPARE(frame.pixel(400, 150 + 82), centre);
    QVERIFY(frame.pixel(400, 150 + 84) != centre);
    QCOMPARE(qRed(frame.pixel(400, 299)), 0);
    QVERIFY(qGreen(frame.pixel(400, 299)) > 0);
    QVERIFY(qGreen(frame.pixel(400, 299)) < 130);
}

void TestCoverFlowRenderer::sidesNeverCoverTheCentre_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("800 x 300") << 800 << 300;
    QTest::newRow("1600 x 300") << 1600 << 300;
    // Tall enough that the projection's products leave 32 bits for the outer slides.
    QTest::newRow("1600 x 4000") << 1600 << 4000;
}

void TestCoverFlowRenderer::sidesNeverCoverTheCentre()
{
    // Red slides on the left, green at the centre, blue on the right: mixing with the black
    // background and the blur never create another channel, so every pixel tells its side.
    QFETCH(int, width);
    QFETCH(int, height);
    Stage stage(width, height);
    for (int i = 0; i < 13; ++i) {
        const QRgb c = i < 6 ? qRgb(200, 0, 0) : i == 6 ? qRgb(0, 200, 0) : qRgb(0, 0, 200);
        stage.scene.appendSlide(solid(c), QString());
    }
    stage.scene.centerIndex = 6;
    stage.scene.resetPlacements();
    const QImage &frame = stage.compose();
    const int centreLeft = width / 2 - 125;
    const int centreRight = width / 2 + 124;
    int reds = 0;
    int blues = 0;
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qRed(line[x]) > 0) {
                ++reds;
                QVERIFY2(x < centreLeft, qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
            }
            if (qBlue(line[x]) > 0) {
                ++blues;
                QVERIFY2(x > centreRight,
                         qPrintable(QStringLiteral("blue at %1,%2").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(reds > 10000);
    QVERIFY(blues > 10000);
    const int middle = height / 2;
    QCOMPARE(span(frame, middle, [](QRgb p) { return p == qRgb(0, 200, 0); }),
             qMakePair(centreLeft, centreRight));
    if (width == 1600) {
        // With room to spare the outermost drawn slide on each side is the fifth, at half
        // weight (200 * 128 / 256 = 100); the sixth is invisible, so the edges stay black.
        const auto half = span(frame, middle, [](QRgb p) { return p == qRgb(100, 0, 0); });
        const auto full = span(frame, middle, [](QRgb p) { return p == qRgb(200, 0, 0); });
        QVERIFY(half.first > 0);
        QVERIFY(half.second < full.first);
        QCOMPARE(frame.pixel(0, middle), kBlack);
        QCOMPARE(frame.pixel(1599, middle), kBlack);
        QCOMPARE(frame.pixel(1599 - half.first, middle), qRgb(0, 0, 100));
    }
}

void TestCoverFlowRenderer::sideSlidesKeepOffAFullWidthCentre()
{
    // A frame narrower than a slide: the centre covers every column, so no side slide may be
    // drawn, even one that has turned right in front of the viewer during a move.
    Stage stage(200, 300);
    stage.addSlides(1, solid(qRgb(200, 0, 0)));
    stage.addSlides(1, solid(qRgb(0, 200, 0)));
    stage.addSlides(1, solid(qRgb(0, 0, 200)));
    stage.scene.centerIndex = 1;
    stage.scene.resetPlacements();
    stage.scene.leftPlacements[0] = SlidePlacement{0, 0, 0, 0, 256};
    stage.scene.rightPlacements[0] = SlidePlacement{2, 0, 0, 0, 256};
    const QImage &frame = stage.compose();
    QCOMPARE(span(frame, 150, [](QRgb p) { return p == qRgb(0, 200, 0); }), qMakePair(0, 199));
}

void TestCoverFlowRenderer::titleRectangle_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("top");
    QTest::newRow("800 x 300") << 300 << 270;
    QTest::newRow("800 x 250") << 250 << 180;
}

void TestCoverFlowRenderer::titleRectangle()
{
    QFETCH(int, height);
    QFETCH(int, top);
    Stage stage(800, height);
    stage.scene.appendSlide(solid(qRgb(0, 0, 90)), QStringLiteral("Artist - A Rather Long Song"));
    stage.scene.appendSlide(solid(qRgb(0, 0, 90)), QString());
    const QImage withTitle = stage.compose();
    stage.scene.titles[0] = QString();
    const QImage withoutTitle = stage.compose();

    const QRect box = differences(withTitle, withoutTitle);
    QVERIFY(!box.isEmpty());
    QVERIFY2(box.top() >= top, qPrintable(QString::number(box.top())));
    QVERIFY(box.top() < top + 10);
    QVERIFY(box.left() >= 10);
    QVERIFY(box.right() <= 790);
    QVERIFY(box.bottom() <= height - 1);
    // Centred horizontally on the frame, in white.
    QVERIFY(std::abs((box.left() + box.right()) / 2 - 400) <= 3);
    bool white = false;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            white = white || withTitle.pixel(x, y) == 0xffffffffu;
    QVERIFY(white);
}

void TestCoverFlowRenderer::noTitleForCentreOutsideTitles_data()
{
    QTest::addColumn<int>("centre");
    QTest::newRow("past the end") << 3;
    QTest::newRow("negative") << -1;
}

void TestCoverFlowRenderer::noTitleForCentreOutsideTitles()
{
    QFETCH(int, centre);
    Stage stage(800, 300);
    stage.addSlides(3, solid(kBlack), QStringLiteral("Some Title"));
    stage.scene.centerIndex = centre;
    stage.scene.resetPlacements();
    const QImage frame = stage.compose();
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 800; ++x)
            QVERIFY(frame.pixel(x, y) != 0xffffffffu);
}

void TestCoverFlowRenderer::sideSlidesShowWithoutCentreSlide()
{
    // After removals the centre index can name no slide; the slides beside it are still
    // drawn in full, not squeezed into the frame's first column.
    Stage stage(800, 300);
    stage.addSlides(2, solid(qRgb(0, 0, 200)));
    stage.addSlides(1, solid(qRgb(200, 0, 0)));
    stage.scene.centerIndex = 3;
    stage.scene.resetPlacements();
    const QImage &frame = stage.compose();
    QCOMPARE(span(frame, 150, [](QRgb p) { return p == qRgb(200, 0, 0); }), qMakePair(90, 253));
}

void TestCoverFlowRenderer::placementsThatDrawNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("opacity");
    QTest::newRow("opacity 0") << 1 << 0;
    QTest::newRow("index -1") << -1 << 256;
    QTest::newRow("index = count") << 3 << 256;
}

void TestCoverFlowRenderer::placementsThatDrawNothing()
{
    QFETCH(int, index);
    QFETCH(int, opacity);
    Stage stage(800, 300);
    stage.addSlides(3, solid(qRgb(90, 90, 90)));
    const QImage before = stage.compose();
    SlidePlacement p = stage.scene.centerPlacement;
    p.index = index;
    p.opacity = opacity;
    const QRect r = stage.renderer.projectSlide(p, -1, -1);
    QVERIFY(r.isEmpty());
    QCOMPARE(r.left(), 0);
    QCOMPARE(r.right(), -1);
    QCOMPARE(stage.renderer.frame(), before);

    // As the centre of a composition it leaves the side limits where an empty centre puts them.
    stage.scene.centerPlacement = p;
    const QImage &frame = stage.compose();
    QCOMPARE(frame.pixel(400, 150), kBlack);
}

void TestCoverFlowRenderer::emptySceneIsPlainBackground()
{
    Stage stage(320, 200);
    stage.scene.backgroundRgb = qRgb(1, 2, 3);
    const QImage &frame = stage.compose();
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            QCOMPARE(frame.pixel(x, y), qRgb(1, 2, 3));
}

void TestCoverFlowRenderer::nullPictureShowsPlaceholder()
{
    Stage withNull(800, 300);
    withNull.scene.appendSlide(QImage(), QString());
    withNull.scene.appendSlide(solid(kBlack), QString());
    withNull.scene.replaceImage(1, nullptr);
    Stage withPicture(800, 300);
    withPicture.addSlides(2, CoverFlowSoftwareRenderer::placeholderPicture(250, 250));
    for (int centre : {0, 1}) {
        withNull.scene.centerIndex = withPicture.scene.centerIndex = centre;
        withNull.scene.resetPlacements();
        withPicture.scene.resetPlacements();
        QCOMPARE(withNull.compose(), withPicture.compose());
    }
    QCOMPARE(withNull.renderer.cachedSurfaceCount(), 0);
    // The placeholder: dark top left, light bottom right, grey frame.
    const QImage pic = CoverFlowSoftwareRenderer::placeholderPicture(250, 250);
    QVERIFY(qGray(pic.pixel(20, 20)) < 60);
    QVERIFY(qGray(pic.pixel(230, 230)) > 190);
    QCOMPARE(pic.pixel(1, 125), qRgb(64, 64, 64));
}

void TestCoverFlowRenderer::replacedPictureRebuildsOnlyItsSurface()
{
    Stage stage(800, 300);
    for (int i = 0; i < 3; ++i)
        stage.addSlides(1, solid(qRgb(0, 100, i)));
    stage.scene.centerIndex = 1;
    stage.scene.resetPlacements();
    stage.compose();
    QCOMPARE(stage.renderer.cachedSurfaceCount(), 3);
    QImage *left = stage.renderer.slideSurface(0);
    QImage *right = stage.renderer.slideSurface(2);

    stage.scene.replaceImage(1, std::make_unique<QImage>(solid(qRgb(0, 0, 100))));
    const QImage &frame = stage.compose();
    QCOMPARE(frame.pixel(400, 150), qRgb(0, 0, 100));
    QCOMPARE(stage.renderer.slideSurface(0), left);
    QCOMPARE(stage.renderer.slideSurface(2), right);
    QCOMPARE(stage.renderer.slideSurface(1)->pixel(200, 10), qRgb(0, 0, 100));
}

void TestCoverFlowRenderer::surfacesFollowPicturesNotPositions()
{
    // Slides showing one picture (the placeholder cover of songs not yet found) share one
    // surface; a slide keeps its surface when a slide before it goes.
    Stage stage(800, 300);
    const QImage shared = solid(qRgb(0, 100, 0));
    stage.addSlides(3, shared);
    stage.addSlides(1, solid(qRgb(0, 0, 100)));
    stage.scene.centerIndex = 2;
    stage.scene.resetPlacements();
    stage.compose();
    QCOMPARE(stage.renderer.cachedSurfaceCount(), 2);
    QImage *green = stage.renderer.slideSurface(0);
    QImage *blue = stage.renderer.slideSurface(3);
    QCOMPARE(stage.renderer.slideSurface(2), green);

    stage.scene.removeSlide(0);
    stage.scene.centerIndex = 1;
    stage.scene.resetPlacements();
    const QImage &frame = stage.compose();
    QCOMPARE(stage.renderer.cachedSurfaceCount(), 2);
    QCOMPARE(stage.renderer.slideSurface(2), blue);
    QCOMPARE(stage.renderer.slideSurface(0), green);
    QCOMPARE(frame.pixel(400, 150), qRgb(0, 100, 0));

    // A copy of the picture that was painted on is another picture.
    QImage changed = shared;
    changed.setPixel(0, 0, qRgb(255, 0, 0));
    stage.scene.replaceImage(1, std::make_unique<QImage>(changed));
    QVERIFY(!stage.renderer.hasCachedSurface(1));
    stage.compose();
    QVERIFY(stage.renderer.slideSurface(1) != green);
    QCOMPARE(stage.renderer.slideSurface(0), green);
}

void TestCoverFlowRenderer::changesOnlyWhatTheFrameNeeds_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("height");
    QTest::newRow("one slide right") << 3 << 4 << 300;
    QTest::newRow("one slide left") << 3 << 2 << 300;
    QTest::newRow("to the end, the last slides fading") << 0 << 8 << 300;
    QTest::newRow("to the start, a short frame") << 8 << 0 << 180;
}

void TestCoverFlowRenderer::changesOnlyWhatTheFrameNeeds()
{
    // Every frame of a move, composed over the previous one, equals the same scene composed
    // from scratch, and its changed rectangle holds every pixel that differs from the frame
    // before it. Titles and pictures change on the way, and the background once.
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, height);
    Stage stage(800, height);
    for (int i = 0; i < 9; ++i)
        stage.addSlides(1, solid(qRgb(0, 20 * i, 250 - 20 * i)),
                        i % 3 == 2 ? QString()
                                   : QStringLiteral("Artist %1 - A Song With A Long Title %1 That "
                                                    "Wraps Over Two Lines Or More")
                                         .arg(i));
    stage.scene.centerIndex = from;
    stage.scene.resetPlacements();
    stage.compose();
    stage.renderer.takeChangedRect();
    CoverFlowAnimation animation(&stage.scene);
    animation.halt(from);
    animation.animateTo(to);

    int step = 0;
    while (animation.isMoving()) {
        QVERIFY(step < 200);
        QImage before = stage.renderer.frame();
        before.detach();
        animation.advance();
        if (step == 5)
            stage.scene.backgroundRgb = qRgb(30, 0, 0);
        if (step == 9)
            stage.scene.replaceImage(stage.scene.centerIndex, nullptr);
        if (step == 12)
            stage.scene.titles[size_t(stage.scene.centerIndex)] = QStringLiteral("Short");
        const QImage &frame = stage.compose();
        const QRect changed = stage.renderer.takeChangedRect();

        CoverFlowSoftwareRenderer fresh;
        fresh.scene = &stage.scene;
        fresh.widget = &stage.host;
        fresh.initialize();
        QVERIFY2(frame == fresh.updateFrame(), qPrintable(QStringLiteral("step %1").arg(step)));
        const QRect differing = differences(before, frame);
        QVERIFY2(differing.isEmpty() || changed.contains(differing),
                 qPrintable(QStringLiteral("step %1: changed %2,%3 %4x%5, differing %6,%7 %8x%9")
                                .arg(step)
                                .arg(changed.x())
                                .arg(changed.y())
                                .arg(changed.width())
                                .arg(changed.height())
                                .arg(differing.x())
                                .arg(differing.y())
                                .arg(differing.width())
                                .arg(differing.height())));
        ++step;
    }
    QCOMPARE(stage.scene.centerIndex, to);
    // At rest, a frame composed again changes nothing it does not redraw the same.
    QImage before = stage.renderer.frame();
    before.detach();
    QCOMPARE(stage.compose(), before);
}

void TestCoverFlowRenderer::reusedImageAddressStillRebuilds()
{
    // Freeing a slide's image and storing a new one may hand out the same address again; the
    // surface must still follow the new picture.
    Stage stage(800, 300);
    stage.addSlides(1, solid(qRgb(0, 100, 0)));
    stage.compose();
    const QImage *oldAddress = stage.scene.images[0].get();
    stage.scene.replaceImage(0, nullptr);
    stage.scene.replaceImage(0, std::make_unique<QImage>(solid(qRgb(0, 0, 100))));
    if (stage.scene.images[0].get() == oldAddress)
        qInfo("the new image object reuses the old address");
    QCOMPARE(stage.compose().pixel(400, 150), qRgb(0, 0, 100));
}

void TestCoverFlowRenderer::backgroundChangeRebuildsSurfaces()
{
    Stage stage(800, 300);
    stage.scene.appendSlide(solid(qRgb(0, 100, 0)), QString());
    stage.scene.appendSlide(QImage(), QString());
    stage.compose();
    QCOMPARE(stage.renderer.slideSurface(0)->pixel(0, 0), kBlack);
    QCOMPARE(stage.renderer.slideSurface(1)->pixel(0, 0), kBlack);

    stage.scene.backgroundRgb = qRgb(0, 0, 77);
    const QImage &frame = stage.compose();
    QCOMPARE(frame.pixel(0, 0), qRgb(0, 0, 77));
    QCOMPARE(stage.renderer.slideSurface(0)->pixel(0, 0), qRgb(0, 0, 77));
    // The placeholder keeps the colour it was built with until the frame is rebuilt.
    QCOMPARE(stage.renderer.slideSurface(1)->pixel(0, 0), kBlack);
    stage.host.resize(801, 300);
    stage.compose();
    QCOMPARE(stage.renderer.slideSurface(1)->pixel(0, 0), qRgb(0, 0, 77));
}

void TestCoverFlowRenderer::resizeRebuildsFrameAndRays()
{
    Stage stage(800, 300);
    stage.addSlides(3, solid(qRgb(0, 100, 0)));
    stage.compose();
    QCOMPARE(int(stage.renderer.rayTable().size()), 800);
    QCOMPARE(stage.renderer.rayTable()[400], 512 / 300);
    QCOMPARE(stage.renderer.rayTable()[399], -(512 / 300));
    QCOMPARE(stage.renderer.rayTable()[799], (512 + 1024 * 399) / 300);

    stage.host.resize(401, 200);
    const QImage &frame = stage.compose();
    QCOMPARE(frame.size(), QSize(401, 200));
    QCOMPARE(int(stage.renderer.rayTable().size()), 402);
    QCOMPARE(stage.renderer.rayTable()[201], 512 / 200);
    QVERIFY(stage.renderer.cachedSurfaceCount() > 0); // rebuilt on use
    // The centre column still takes the centre slide; the frame's centre line lies at 200.5.
    QCOMPARE(frame.pixel(201, 100), qRgb(0, 100, 0));
}

void TestCoverFlowRenderer::slideSizeChangeRebuildsSurfaces()
{
    Stage stage(800, 300);
    stage.addSlides(1, solid(qRgb(0, 100, 0)));
    stage.compose();
    QCOMPARE(stage.renderer.slideSurface(0)->size(), QSize(500, 250));
    stage.scene.slideWidth = 100;
    stage.scene.slideHeight = 120;
    stage.scene.computeGeometry();
    stage.scene.resetPlacements();
    const QImage &frame = stage.compose();
    QCOMPARE(stage.renderer.slideSurface(0)->size(), QSize(240, 100));
    QCOMPARE(span(frame, 150, [](QRgb p) { return p == qRgb(0, 100, 0); }), qMakePair(350, 449));
}

void TestCoverFlowRenderer::cacheHoldsAtMostHundredSurfaces()
{
    Stage stage(800, 300);
    for (int i = 0; i < 105; ++i)
        stage.addSlides(1, solid(qRgb(0, 100, i), 8, 8));
    for (int i = 0; i < 105; ++i)
        QVERIFY(stage.renderer.slideSurface(i));
    QCOMPARE(stage.renderer.cachedSurfaceCount(), 100);
    for (int i = 0; i < 5; ++i)
        QVERIFY(!stage.renderer.hasCachedSurface(i));
    QVERIFY(stage.renderer.hasCachedSurface(104));
}

void TestCoverFlowRenderer::zeroSizedFrameDrawsNothing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("no height") << QSize(800, 0);
    QTest::newRow("no width") << QSize(0, 300);
    QTest::newRow("one pixel") << QSize(1, 1);
}

void TestCoverFlowRenderer::zeroSizedFrameDrawsNothing()
{
    QFETCH(QSize, size);
    Stage stage(800, 300);
    stage.addSlides(5, solid(qRgb(0, 100, 0)), QStringLiteral("Title"));
    stage.scene.centerIndex = 2;
    stage.scene.resetPlacements();
    stage.compose();
    stage.host.resize(size);
    const QImage &frame = stage.compose();
    QCOMPARE(frame.size(), size.isEmpty() ? QSize(0, 0) : size);
    if (size.height() == 0) {
        for (Fixed10 ray : stage.renderer.rayTable())
            QCOMPARE(ray, 0);
    }
    if (size.isEmpty())
        QVERIFY(stage.renderer.projectSlide(stage.scene.centerPlacement, -1, -1).isEmpty());
    else
        QCOMPARE(frame.pixel(0, 0), kBlack); // a column is filled in pairs of rows
    stage.host.resize(800, 300);
    QCOMPARE(stage.compose().pixel(400, 150), qRgb(0, 100, 0));
}

void TestCoverFlowRenderer::slideEdgeInTheViewersPlane()
{
    // A placement so far in front that its left edge lies in the viewer's own plane: the
    // projection of that edge has no finite column, and nothing is drawn.
    Stage stage(800, 300);
    stage.addSlides(1, solid(qRgb(0, 100, 0)));
    stage.compose();
    const QImage before = stage.renderer.frame();
    const int depth = (250 * fixedSin(0)) / 2 - 300 * 1024;
    QVERIFY(stage.renderer.projectSlide(SlidePlacement{0, 0, 0, depth, 256}, -1, -1).isEmpty());
    QCOMPARE(stage.renderer.frame(), before);
}

void TestCoverFlowRenderer::columnParallelToSlideIsSkipped()
{
    // Find a frame in which one column's ray runs exactly along a right-hand slide's line:
    // its slope equals the slide's cotangent.
    const int angle = -199;
    const Fixed10 cotangent = fixedDiv(fixedCos(angle), fixedSin(angle));
    int height = 0;
    int column = -1;
    for (int h = 100; h <= 2000 && column < 0; ++h) {
        const int halfH = (h + 1) / 2;
        for (int i = 0; i < 2000; ++i) {
            if (-((512 + 1024 * i) / (2 * halfH)) == cotangent) {
                height = h;
                column = i; // distance from the centre line, left of it
                break;
            }
        }
    }
    QVERIFY(column >= 0);

    const int width = 2 * (column + 1);
    Stage stage(width, height);
    stage.addSlides(1, solid(qRgb(0, 100, 0)));
    stage.compose();
    const int c = width / 2 - 1 - column;
    QCOMPARE(stage.renderer.rayTable()[size_t(c)], cotangent);

    const QImage before = stage.renderer.frame();
    const SlidePlacement slide{0, angle, -width * 4096, 0, 256};
    const QRect r = stage.renderer.projectSlide(slide, c, c);
    QVERIFY(r.isEmpty());
    QCOMPARE(stage.renderer.frame(), before);
}

void TestCoverFlowRenderer::columnReadsStayInsideTheRow()
{
    // A row of six samples followed by a sentinel. With dy = 2048, p1 runs 2048, 0 while p2
    // runs 4096, 6144: the second step would read position 6, one past the row.
    const QRgb sentinel = qRgb(255, 0, 255);
    std::vector<QRgb> row = {qRgb(0, 0, 1), qRgb(0, 0, 2), qRgb(0, 0, 3), qRgb(0, 0, 4),
                             qRgb(0, 0, 5), qRgb(0, 0, 6), sentinel};
    std::vector<QRgb> column(20, kBlack);
    for (int opacity : {256, 200}) {
        std::fill(column.begin(), column.end(), kBlack);
        CoverFlowSoftwareRenderer::fillColumn(column.data(), 1, 20, row.data(), 6, 2048, opacity,
                                              kBlack);
        for (QRgb p : column)
            QVERIFY(p != sentinel && p != ::mixRgb(sentinel, kBlack, opacity));
        QCOMPARE(column[10],
                 opacity == 256 ? qRgb(0, 0, 3) : ::mixRgb(qRgb(0, 0, 3), kBlack, opacity));
        QCOMPARE(column[11],
                 opacity == 256 ? qRgb(0, 0, 5) : ::mixRgb(qRgb(0, 0, 5), kBlack, opacity));
    }
    // One sample per row: rows 10 and 11 get the middle positions 2 and 3, and so outwards.
    std::fill(column.begin(), column.end(), kBlack);
    CoverFlowSoftwareRenderer::fillColumn(column.data(), 1, 8, row.data(), 6, 1024, 256, kBlack);
    QCOMPARE(column[4], qRgb(0, 0, 3));
    QCOMPARE(column[5], qRgb(0, 0, 4));
    QCOMPARE(column[2], qRgb(0, 0, 1));
    QCOMPARE(column[7], qRgb(0, 0, 6));
    QCOMPARE(column[1], kBlack);
}

QTEST_MAIN(TestCoverFlowRenderer)
#include "tst_coverflowrenderer.moc"
