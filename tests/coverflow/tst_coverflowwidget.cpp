/*
 * Drives a CoverFlow widget through its public calls, synthetic input and single animation steps,
 * then checks indexes, signals and exact pixels. Most tests build a Strip, change it and read the
 * result through frameOf(), which renders on demand, so they need neither a visible window nor a
 * running event loop. The animation and the renderer are reached through CoverFlowImpl, the
 * widget's private part, to see targets, directions and the number of composed frames. Tests about
 * timing or repainting show the window first and wait until the render timer is idle before they
 * take a baseline.
 */
#include "coverflow/coverflow.h"
#include "coverflow/coverflow_p.h"
#include "tests/support/testmode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{

// The default of 250 x 250 equals the default slide size checked in defaults(). The image has no
// alpha channel, so a slide's pixels can be compared exactly with the colour given here.
QImage solid(QRgb colour, int w = 250, int h = 250)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Gives each index its own colour: 0 is (0, 40, 255), 7 is (0, 110, 185). Green passes 255 from
// index 22 on, so indexes must stay in 0 to 21; the tests go up to 15. Red is 0 throughout, which
// keeps slides apart from the white caption.
QRgb slideColour(int i)
{
    return qRgb(0, 40 + 10 * i, 255 - 10 * i);
}

// The reference points into the widget's private part, so it must not be used after the widget is
// gone.
CoverFlowAnimation &animation(CoverFlow &flow)
{
    return *CoverFlowImpl::get(&flow)->animation;
}

// The cast is unchecked: it holds only while the widget's renderer really is a
// CoverFlowSoftwareRenderer.
CoverFlowSoftwareRenderer &renderer(CoverFlow &flow)
{
    return static_cast<CoverFlowSoftwareRenderer &>(*CoverFlowImpl::get(&flow)->renderer);
}

// The frame as the next paint would show it.
QImage frameOf(CoverFlow &flow)
{
    // Rendering is requested here directly instead of waiting for the timer, so this also works on
    // a widget that was never shown. Tests that count compositions take their count after this
    // call or read frame() instead.
    flow.render();
    return renderer(flow).updateFrame();
}

// Records the rectangle of every paint event of the widget it watches.
class PaintLog : public QObject
{
public:
    QList<QRect> rects;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the rectangle is noted, before the widget handles the event. The base class returns
        // false, so the event still reaches the widget and the painting goes on as usual.
        if (event->type() == QEvent::Paint)
            rects.append(static_cast<QPaintEvent *>(event)->rect());
        return QObject::eventFilter(watched, event);
    }
};

// A parent that records the keys its child lets through.
class KeySink : public QWidget
{
public:
    QList<int> keys;

protected:
    // Qt passes a key event on to the parent when the child ignores it, so what arrives here is
    // what the strip did not use. The event stays accepted and ends here.
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

// A strip of `count` coloured slides at rest with the centre at `centre`.
struct Strip {
    // A count of 0 is allowed and leaves an empty strip. Slides get the titles "Song 0", "Song 1"
    // and so on, and their colour from slideColour() by the same index.
    explicit Strip(int count, int centre = 0)
    {
        // Parent and strip are 800 x 300, so the middle of the centre slide lies at (400, 150),
        // the pixel that most checks read.
        parent.resize(800, 300);
        flow = new CoverFlow(&parent);
        flow->resize(800, 300);
        for (int i = 0; i < count; ++i)
            flow->addSlide(solid(slideColour(i)), QStringLiteral("Song %1").arg(i));
        // The centre is set after the slides are added: on an empty strip setCenterIndex() leaves
        // the centre at 0, as emptyStrip() shows.
        flow->setCenterIndex(centre);
    }

    // Owns the strip as its child widget, which is why the pointer below is never deleted by hand.
    KeySink parent;
    CoverFlow *flow = nullptr;
};

// 46 steps of 30 ms are 1380 ms, so the limit leaves about ten times that for a loaded machine.
constexpr int kMoveTimeout = 15000; // ms; a ten-slide move takes 46 steps of 30 ms

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own widget, so no test depends on what an earlier
// one left behind.
class TestCoverFlowWidget : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void fitsToHeight_data();
    void fitsToHeight();
    void hiddenCaption();
    void metaObject();
    void emptyStrip();
    void addingKeepsTheCentre();
    void moveRequests_data();
    void moveRequests();
    void keys_data();
    void keys();
    void mouseClicks_data();
    void mouseClicks();
    void setSlideOutsideListIsIgnored();
    void setSlideNullShowsPlaceholderKeepsTitle();
    void removeOutsideListIsIgnored();
    void dropOldestAddNewest();
    void clearKeepsCentre();
    void backgroundColourIsOpaque();
    void slideSizeRecomputesGeometry();
    void triggerRenderCoalesces();
    void moveRepaintsOnlyTheSlides();
    void centreChangesOncePerBoundary();
    void pressesDuringMove();
    void survivesHostileSlidesAndSizes();
};

void TestCoverFlowWidget::defaults()
{
    CoverFlow flow;
    QCOMPARE(flow.slideCount(), 0);
    QCOMPARE(flow.centerIndex(), 0);
    QCOMPARE(flow.slideSize(), QSize(250, 250));
    QCOMPARE(flow.backgroundColor(), QColor(Qt::black));
    QCOMPARE(flow.backgroundColor().alpha(), 255);
    // With these attributes Qt neither clears the background nor repaints old areas when the
    // widget grows, so the widget itself has to cover every pixel of the area it is asked to
    // paint.
    QVERIFY(flow.testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(flow.testAttribute(Qt::WA_NoSystemBackground));
    QVERIFY(flow.testAttribute(Qt::WA_StaticContents));
    QCOMPARE(flow.focusPolicy(), Qt::NoFocus);
    QVERIFY(!animation(flow).isMoving());
}

void TestCoverFlowWidget::metaObject()
{
    CoverFlow flow;
    const QMetaObject *mo = flow.metaObject();
    QCOMPARE(mo->className(), "CoverFlow");
    for (const char *name : {"backgroundColor", "slideSize", "slideCount", "centerIndex"}) {
        // An unknown name gives index -1 and with it an invalid property, so a missing property
        // fails at the next check, with its name as the message.
        const QMetaProperty p = mo->property(mo->indexOfProperty(name));
        QVERIFY2(p.isValid(), name);
        QVERIFY(p.isDesignable() && p.isScriptable() && p.isStored());
    }
    QVERIFY(!mo->property(mo->indexOfProperty("slideCount")).isWritable());
    // indexOfSlot() compares text, so the signatures are in Qt's normalised form: no spaces, and
    // QImage rather than a const reference to it.
    for (const char *slot :
         {"addSlide(QImage,QString)", "addSlide(QPixmap,QString)", "setSlide(int,QImage)",
          "setSlide(int,QPixmap)", "removeSlide(int)", "setCenterIndex(int)", "clear()",
          "showPrevious()", "showNext()", "showSlide(int)", "render()", "triggerRender()"})
        QVERIFY2(mo->indexOfSlot(slot) >= 0, slot);
    QVERIFY(mo->indexOfSignal("centerIndexChanged(int)") >= 0);

    flow.addSlide(solid(0xff000000), QString());
    flow.addSlide(QPixmap::fromImage(solid(0xff000000)), QString());
    QVERIFY(flow.setProperty("centerIndex", 1));
    QCOMPARE(flow.centerIndex(), 1);
    QCOMPARE(flow.property("slideCount").toInt(), 2);
    // Writing to a declared property without a setter returns false; it does not create a dynamic
    // property of that name.
    QVERIFY(!flow.setProperty("slideCount", 7));
}

void TestCoverFlowWidget::emptyStrip()
{
    CoverFlow flow;
    QSignalSpy changed(&flow, &CoverFlow::centerIndexChanged);
    // With no slides there is no neighbour on either side of centre 0, so neither request may
    // start a move.
    flow.showNext();
    flow.showPrevious();
    QVERIFY(!animation(flow).isMoving());
    flow.setCenterIndex(5);
    QCOMPARE(flow.centerIndex(), 0);
    // The clamp ends at -1, which differs from the centre, so a move towards it starts.
    flow.showSlide(3);
    QVERIFY(animation(flow).isMoving());
    QCOMPARE(animation(flow).targetIndex, -1);
    QCOMPARE(animation(flow).direction, -1);
    // wait() runs the event loop, so here the animation moves by its own timer until the centre
    // changes from 0 to -1.
    QVERIFY(changed.wait(kMoveTimeout));
    QCOMPARE(changed.takeFirst().at(0).toInt(), -1);
    QCOMPARE(flow.centerIndex(), -1);
    QVERIFY(!animation(flow).isMoving());
    // With the centre at -1 there is no slide to draw, yet composing must still work and give the
    // plain background. The widget was never resized; Qt starts a top-level widget at 640 x 480,
    // so the pixel lies inside.
    QVERIFY(frameOf(flow).pixel(400, 150) == qRgb(0, 0, 0));
}

void TestCoverFlowWidget::addingKeepsTheCentre()
{
    CoverFlow flow;
    flow.resize(800, 300);
    flow.addSlide(solid(slideColour(0)), QStringLiteral("first"));
    QCOMPARE(flow.centerIndex(), 0);
    QVERIFY(!animation(flow).isMoving());
    // The first slide takes the centre at once, without a move. The slides added later go behind
    // it, so neither the index nor the picture shown changes.
    QCOMPARE(frameOf(flow).pixel(400, 150), slideColour(0));
    for (int i = 1; i < 5; ++i)
        flow.addSlide(solid(slideColour(i)), QString());
    QCOMPARE(flow.slideCount(), 5);
    QCOMPARE(flow.centerIndex(), 0);
    QVERIFY(!animation(flow).isMoving());
}

void TestCoverFlowWidget::moveRequests_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("centre");
    QTest::addColumn<QString>("request");
    // The marker cannot be -1, because that is a real target on an empty strip.
    QTest::addColumn<int>("target"); // -100: no move
    QTest::newRow("next at last") << 5 << 4 << "next" << -100;
    QTest::newRow("previous at first") << 5 << 0 << "previous" << -100;
    QTest::newRow("next") << 5 << 2 << "next" << 3;
    QTest::newRow("previous") << 5 << 2 << "previous" << 1;
    QTest::newRow("show the centre") << 5 << 2 << "show 2" << -100;
    // Targets beyond the ends are clamped: of 15 slides the last has index 14, so 100 becomes 14,
    // and in the next row -4 becomes 0.
    QTest::newRow("show far beyond") << 15 << 0 << "show 100" << 14;
    QTest::newRow("show negative") << 15 << 3 << "show -4" << 0;
}

void TestCoverFlowWidget::moveRequests()
{
    QFETCH(int, count);
    QFETCH(int, centre);
    QFETCH(QString, request);
    QFETCH(int, target);
    Strip strip(count, centre);
    // For the "show" rows the number starts at the sixth character: "show 100" gives 100 and "show
    // -4" gives -4.
    if (request == QLatin1String("next"))
        strip.flow->showNext();
    else if (request == QLatin1String("previous"))
        strip.flow->showPrevious();
    else
        strip.flow->showSlide(request.mid(5).toInt());
    QCOMPARE(animation(*strip.flow).isMoving(), target != -100);
    if (target != -100)
        QCOMPARE(animation(*strip.flow).targetIndex, target);
    // The request only sets a target. The centre changes while steps run, and no event loop has
    // run since the request.
    QCOMPARE(strip.flow->centerIndex(), centre);
}

void TestCoverFlowWidget::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("target"); // -100: no move
    QTest::addColumn<bool>("reachesParent");
    // The rows start from centre 4 of 15 slides: a plain arrow key goes to 3 or 5, and with Ctrl
    // the target is the first or the last slide, 0 or 14.
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << 3 << false;
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << 5 << false;
    QTest::newRow("ctrl+left") << int(Qt::Key_Left) << int(Qt::ControlModifier) << 0 << false;
    QTest::newRow("ctrl+right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << 14 << false;
    // Only Ctrl on its own jumps to the end; together with Shift the key moves one slide, like the
    // plain arrow.
    QTest::newRow("ctrl+shift+left")
        << int(Qt::Key_Left) << int(Qt::ControlModifier | Qt::ShiftModifier) << 3 << false;
    QTest::newRow("shift+right") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << 5 << false;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << -100 << true;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << -100 << true;
    QTest::newRow("a") << int(Qt::Key_A) << 0 << -100 << true;
}

void TestCoverFlowWidget::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, target);
    QFETCH(bool, reachesParent);
    Strip strip(15, 4);
    // The click is delivered straight to the strip, so the test works although the widget's focus
    // policy keeps it from taking the focus.
    QTest::keyClick(strip.flow, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(animation(*strip.flow).isMoving(), target != -100);
    if (target != -100)
        QCOMPARE(animation(*strip.flow).targetIndex, target);
    QCOMPARE(strip.parent.keys.contains(key), reachesParent);
}

void TestCoverFlowWidget::mouseClicks_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("target");
    QTest::newRow("left edge") << 0 << int(Qt::LeftButton) << 3;
    // The strip is 800 wide and its half is 400: x = 400 still counts as left and moves from 4 to
    // 3, while 401 moves to 5. The button makes no difference.
    QTest::newRow("exactly half") << 400 << int(Qt::LeftButton) << 3;
    QTest::newRow("one right of half") << 401 << int(Qt::LeftButton) << 5;
    QTest::newRow("right button") << 700 << int(Qt::RightButton) << 5;
    QTest::newRow("middle button") << 100 << int(Qt::MiddleButton) << 3;
}

void TestCoverFlowWidget::mouseClicks()
{
    QFETCH(int, x);
    QFETCH(int, button);
    QFETCH(int, target);
    Strip strip(15, 4);
    // There is a press without a release: the move has to start on the press already.
    QTest::mousePress(strip.flow, Qt::MouseButton(button), {}, QPoint(x, 150));
    QVERIFY(animation(*strip.flow).isMoving());
    QCOMPARE(animation(*strip.flow).targetIndex, target);
}

void TestCoverFlowWidget::setSlideOutsideListIsIgnored()
{
    Strip strip(3, 1);
    const QImage before = frameOf(*strip.flow);
    // Taken after frameOf(), which may compose a frame itself. From here on, any further
    // composition must come from the two calls below.
    const int frames = renderer(*strip.flow).composedFrames();
    strip.flow->setSlide(-1, solid(qRgb(255, 0, 0)));
    // Index 3 is one past the last slide: setSlide() must not append.
    strip.flow->setSlide(3, solid(qRgb(255, 0, 0)));
    QCOMPARE(strip.flow->slideCount(), 3);
    // Gives a rendering that was scheduled by mistake the chance to run, so that the count below
    // would show it.
    QCoreApplication::processEvents();
    QCOMPARE(renderer(*strip.flow).composedFrames(), frames);
    QCOMPARE(frameOf(*strip.flow), before);
}

void TestCoverFlowWidget::fitsToHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("fullSize"); // the slides keep the size set before
    QTest::newRow("150") << 150 << false;
    QTest::newRow("220") << 220 << false;
    // At 300 the slides already shrink, although 250 alone would fit, because the caption needs
    // its own room below the picture. At 700 there is room for both.
    QTest::newRow("300") << 300 << false;
    QTest::newRow("700") << 700 << true;
}

// Fitted to its height, the strip shows the centre picture whole, and the caption below it,
// at every height; the slides grow no larger than they were set.
void TestCoverFlowWidget::fitsToHeight()
{
    QFETCH(int, height);
    QFETCH(bool, fullSize);
    Strip strip(3, 1);
    strip.flow->setFitToHeight(true);
    // Qt delivers resize events at once only to visible widgets; for a hidden one they wait until
    // it is shown. The fitting is tested on resizing, so the window must be up first.
    strip.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip.parent));
    // There is no layout between the two widgets, so the strip does not follow its parent and is
    // resized separately.
    strip.parent.resize(800, height);
    strip.flow->resize(800, height);
    QCOMPARE(strip.flow->slideSize().width() == 250, fullSize);
    QVERIFY(strip.flow->slideSize().width() <= 250);
    const QImage frame = frameOf(*strip.flow);
    // Finds the first and the last row of column 400 that have exactly the centre slide's colour.
    // Blended or darkened rows do not match and so do not extend the range.
    int top = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        if (frame.pixel(400, y) == slideColour(1)) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    // A top of -1 means the picture was not found, and 0 that it touches the edge and may be cut
    // off; both fail.
    QVERIFY2(top > 0, qPrintable(QString::number(top)));
    int captionTop = -1;
    for (int y = 0; y < height && captionTop < 0; ++y)
        for (int x = 10; x < 790; ++x)
            if (frame.pixel(x, y) == qRgb(255, 255, 255)) {
                // The first white pixel from the top marks the caption, since neither the slides
                // nor the black background contain white. The outer loop stops because captionTop
                // is no longer negative. Without any white it stays -1 and the check below fails.
                captionTop = y;
                break;
            }
    QVERIFY2(captionTop > bottom,
             qPrintable(
                 QStringLiteral("cover down to %1, caption from %2").arg(bottom).arg(captionTop)));
    QCOMPARE(strip.flow->captionText(), QStringLiteral("Song 1"));
    // Turned off, the slides have their size again.
    strip.flow->setFitToHeight(false);
    QCOMPARE(strip.flow->slideSize(), QSize(250, 250));
}

// A hidden caption draws nothing and names nothing; shown again, it names the centre slide.
void TestCoverFlowWidget::hiddenCaption()
{
    Strip strip(3, 2);
    strip.flow->setCaptionShown(false);
    QVERIFY(strip.flow->captionText().isEmpty());
    const QImage frame = frameOf(*strip.flow);
    // Every one of the 240,000 pixels is checked, so a caption drawn anywhere in the frame would
    // be noticed.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 800; ++x)
            QVERIFY(frame.pixel(x, y) != qRgb(255, 255, 255));
    strip.flow->setCaptionShown(true);
    QCOMPARE(strip.flow->captionText(), QStringLiteral("Song 2"));
    // A strip whose caption was never hidden serves as the reference: hiding and showing must
    // leave no trace in the frame.
    Strip expected(3, 2);
    QCOMPARE(frameOf(*strip.flow), frameOf(*expected.flow));
}

void TestCoverFlowWidget::setSlideNullShowsPlaceholderKeepsTitle()
{
    Strip strip(3, 1);
    strip.flow->setSlide(1, QImage());
    Strip expected(3, 1);
    // The reference strip gets the placeholder as an ordinary picture. Equal frames show that a
    // null image is drawn as exactly that and that nothing else changed, the title included.
    expected.flow->setSlide(1, CoverFlowSoftwareRenderer::placeholderPicture(250, 250));
    const QImage frame = frameOf(*strip.flow);
    QCOMPARE(frame, frameOf(*expected.flow));
    // The title "Song 1" is still written over the bottom of the frame.
    bool white = false;
    for (int x = 10; x < 790 && !white; ++x)
        for (int y = 270; y < 300 && !white; ++y)
            white = frame.pixel(x, y) == qRgb(255, 255, 255);
    QVERIFY(white);

    // A QPixmap goes the same way as its image.
    strip.flow->setSlide(1, QPixmap::fromImage(solid(slideColour(7))));
    // Colour 7 belongs to none of the three slides, so it can only come from the new picture.
    QCOMPARE(frameOf(*strip.flow).pixel(400, 150), slideColour(7));
}

void TestCoverFlowWidget::removeOutsideListIsIgnored()
{
    Strip strip(3, 1);
    const QImage before = frameOf(*strip.flow);
    strip.flow->removeSlide(-1);
    strip.flow->removeSlide(3);
    strip.flow->removeSlide(1000);
    QCOMPARE(strip.flow->slideCount(), 3);
    QCOMPARE(frameOf(*strip.flow), before);

    strip.flow->removeSlide(0); // later slides move down; the centre stays at 1
    QCOMPARE(strip.flow->slideCount(), 2);
    QCOMPARE(strip.flow->centerIndex(), 1);
    // Slides 1 and 2 have moved down to 0 and 1, so the unchanged centre 1 now shows what used to
    // be slide 2.
    QCOMPARE(frameOf(*strip.flow).pixel(400, 150), slideColour(2));
}

void TestCoverFlowWidget::dropOldestAddNewest()
{
    // The album art routine: a full strip drops its oldest slide, appends the new one and
    // shows the newest, which is already at the centre.
    Strip strip(15, 14);
    QSignalSpy changed(strip.flow, &CoverFlow::centerIndexChanged);
    // For a moment the strip has 14 slides, 0 to 13, and the centre 14 points past the end. The
    // slide added next gets index 14 and fills the gap, so showSlide(14) finds nothing to move.
    strip.flow->removeSlide(0);
    strip.flow->addSlide(solid(qRgb(250, 250, 0)), QStringLiteral("new song"));
    strip.flow->showSlide(strip.flow->slideCount() - 1);
    QCOMPARE(strip.flow->slideCount(), 15);
    QCOMPARE(strip.flow->centerIndex(), 14);
    QVERIFY(!animation(*strip.flow).isMoving());
    const QImage frame = frameOf(*strip.flow);
    QCOMPARE(frame.pixel(400, 150), qRgb(250, 250, 0));
    QCOMPARE(frame.pixel(170, 150), slideColour(14)); // the old newest, now left of the centre
    QCOMPARE(changed.count(), 0);
}

void TestCoverFlowWidget::clearKeepsCentre()
{
    Strip strip(5, 3);
    strip.flow->clear();
    QCOMPARE(strip.flow->slideCount(), 0);
    // The centre may point outside the list. It is kept, and the strip shows only its background
    // until there is a slide at that index again.
    QCOMPARE(strip.flow->centerIndex(), 3);
    QCOMPARE(frameOf(*strip.flow).pixel(400, 150), qRgb(0, 0, 0));
}

void TestCoverFlowWidget::backgroundColourIsOpaque()
{
    Strip strip(1);
    strip.flow->setBackgroundColor(QColor(10, 20, 30, 40));
    // The alpha of 40 is dropped and the colour becomes opaque, in line with the widget's promise
    // to paint opaquely.
    QCOMPARE(strip.flow->backgroundColor(), QColor(10, 20, 30));
    const QImage frame = frameOf(*strip.flow);
    QCOMPARE(frame.pixel(5, 5), qRgb(10, 20, 30));
    // grab() goes through the widget's own painting, while frameOf() asks the renderer; both must
    // show the same colour.
    QCOMPARE(strip.flow->grab().toImage().pixel(5, 5), qRgb(10, 20, 30));
}

void TestCoverFlowWidget::slideSizeRecomputesGeometry()
{
    Strip strip(3, 1);
    strip.flow->setSlideSize(QSize(100, 120));
    QCOMPARE(strip.flow->slideSize(), QSize(100, 120));
    const CoverFlowScene &scene = *CoverFlowImpl::get(strip.flow)->scene;
    // For width 100 this is 677 * 50 + 100 * 1024 = 136250, where 50 is half the width. With the
    // default width of 250 the same sum is 677 * 125 + 250 * 1024 = 340625, the old offset
    // expected below.
    QCOMPARE(scene.sideOffsetX, 677 * 50 + 100 * 1024);
    // The side placements keep their old offsets until the next rest layout.
    QCOMPARE(scene.rightPlacements[0].x, 340625);
    // Setting the centre to its present value still lays the slides out at rest, and that brings
    // in the new offset.
    strip.flow->setCenterIndex(1);
    QCOMPARE(scene.rightPlacements[0].x, 677 * 50 + 100 * 1024);
}

void TestCoverFlowWidget::triggerRenderCoalesces()
{
    Strip strip(3, 1);
    strip.parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip.parent));
    // The baseline needs a quiet widget: first painted, then the render timer idle, then the
    // pending events handled. Otherwise a late first frame would be counted as an answer to the
    // calls below.
    QTRY_VERIFY_WITH_TIMEOUT(renderer(*strip.flow).composedFrames() > 0, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!CoverFlowImpl::get(strip.flow)->renderTimer.isActive(), 5000);
    QCoreApplication::processEvents();
    const int before = renderer(*strip.flow).composedFrames();

    for (int i = 0; i < 10; ++i)
        strip.flow->triggerRender();
    QCOMPARE(renderer(*strip.flow).composedFrames(), before); // nothing until the event loop
    QTRY_COMPARE_WITH_TIMEOUT(renderer(*strip.flow).composedFrames(), before + 1, 5000);
    // A few more rounds of the event loop, so that a second composition, had one been scheduled,
    // would show in the count.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QVERIFY(!CoverFlowImpl::get(strip.flow)->renderTimer.isActive());
    QCOMPARE(renderer(*strip.flow).composedFrames(), before + 1);

    // A burst of changes is one composition too, and it shows all of them.
    strip.flow->setSlide(1, solid(qRgb(9, 9, 9)));
    strip.flow->setBackgroundColor(QColor(1, 2, 3));
    strip.flow->addSlide(solid(qRgb(8, 8, 8)), QString());
    QTRY_COMPARE_WITH_TIMEOUT(renderer(*strip.flow).composedFrames(), before + 2, 5000);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(renderer(*strip.flow).composedFrames(), before + 2);
    // Reads the frame already composed. frameOf() would render again and could hide a change that
    // the single composition missed.
    QCOMPARE(renderer(*strip.flow).frame().pixel(400, 150), qRgb(9, 9, 9));
    QCOMPARE(renderer(*strip.flow).frame().pixel(5, 5), qRgb(1, 2, 3));
}

void TestCoverFlowWidget::moveRepaintsOnlyTheSlides()
{
    // A strip taller than its slides (rows 50 - 549 of 600 at rest; no titles) repaints only
    // the rows the slides cover while they move, and ends showing the new centre slide.
    KeySink parent;
    parent.resize(800, 600);
    auto *flow = new CoverFlow(&parent);
    flow->resize(800, 600);
    for (int i = 0; i < 5; ++i)
        flow->addSlide(solid(slideColour(i)), QString());
    flow->setCenterIndex(1);
    PaintLog log;
    // Installed before the window is shown, so that the first paint is recorded too.
    flow->installEventFilter(&log);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // The first paint shows the whole strip.
    QTRY_VERIFY_WITH_TIMEOUT(!log.rects.isEmpty(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!CoverFlowImpl::get(flow)->renderTimer.isActive(), 5000);
    QCoreApplication::processEvents();
    QCOMPARE(log.rects.first(), flow->rect());
    log.rects.clear();

    flow->showNext();
    QTRY_VERIFY_WITH_TIMEOUT(!animation(*flow).isMoving(), kMoveTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!CoverFlowImpl::get(flow)->renderTimer.isActive(), 5000);
    // A move of one slide takes many steps, and each repaints. Requiring more than ten rectangles
    // also keeps the loop below from passing on an empty list.
    QTRY_VERIFY_WITH_TIMEOUT(log.rects.size() > 10, 5000);
    QCoreApplication::processEvents();
    for (const QRect &r : std::as_const(log.rects)) {
        // Allows some ten rows around the slides' resting rows, 50 to 549. A repaint of the whole
        // strip would start at row 0 and fail.
        QVERIFY2(r.top() >= 40 && r.bottom() <= 560,
                 qPrintable(QStringLiteral("%1 - %2").arg(r.top()).arg(r.bottom())));
    }
    QCOMPARE(flow->centerIndex(), 2);

    // grab() paints the whole widget, which the log would record as well, so it comes after the
    // rectangles are checked.
    const QImage shown = flow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(400, 300), slideColour(2));
    QCOMPARE(shown.pixel(400, 10), qRgb(0, 0, 0));
}

void TestCoverFlowWidget::centreChangesOncePerBoundary()
{
    Strip strip(15, 2);
    QSignalSpy changed(strip.flow, &CoverFlow::centerIndexChanged);
    strip.flow->setCenterIndex(0);
    // Setting the centre directly is silent; the signal belongs to moves, as the counts below
    // show.
    QCOMPARE(changed.count(), 0);

    strip.flow->showSlide(5);
    QTRY_VERIFY_WITH_TIMEOUT(!animation(*strip.flow).isMoving(), kMoveTimeout);
    // From 0 to 5 the signal comes for 1, 2, 3, 4 and 5, not just once for the target. The way
    // back from 5 to 3 reports 4 and then 3.
    QCOMPARE(changed.count(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(changed.at(i).at(0).toInt(), i + 1);
    QCOMPARE(strip.flow->centerIndex(), 5);
    QCOMPARE(frameOf(*strip.flow).pixel(400, 150), slideColour(5));

    changed.clear();
    strip.flow->showSlide(3);
    QTRY_VERIFY_WITH_TIMEOUT(!animation(*strip.flow).isMoving(), kMoveTimeout);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toInt(), 4);
    QCOMPARE(changed.at(1).at(0).toInt(), 3);
}

void TestCoverFlowWidget::pressesDuringMove()
{
    // Driven step by step: repeated presses push the target at most two slides beyond the
    // centre; a press against the move calls it back to the current centre.
    Strip strip(15, 5);
    CoverFlowAnimation &a = animation(*strip.flow);
    strip.flow->showNext();
    QCOMPARE(a.targetIndex, 6);
    strip.flow->showNext();
    strip.flow->showNext();
    // No step has run, so the centre is still 5 and the third press has no effect: the limit is 5
    // + 2 = 7.
    QCOMPARE(a.targetIndex, 7);
    strip.flow->showPrevious();
    QCOMPARE(a.targetIndex, 5);
    // Only the target is called back. The direction stays that of the running move until it ends.
    QCOMPARE(a.direction, 1);

    Strip left(15, 5);
    CoverFlowAnimation &b = animation(*left.flow);
    left.flow->showPrevious();
    left.flow->showPrevious();
    QCOMPARE(b.targetIndex, 3);
    left.flow->showNext();
    QCOMPARE(b.targetIndex, 5);
    QCOMPARE(b.direction, -1);
    // The next step is still before the boundary, so the move ends at 5 with the rest layout.
    QVERIFY(QMetaObject::invokeMethod(left.flow, "updateAnimation"));
    QVERIFY(!b.isMoving());
    QCOMPARE(left.flow->centerIndex(), 5);
}

void TestCoverFlowWidget::survivesHostileSlidesAndSizes()
{
    // For the sanitizer build: a move across 15 slides, some without a picture, with a 1 x 1
    // and a 4000 x 4000 picture, while the widget shrinks to 1 x 1 and to no height and back.
    Strip strip(0);
    CoverFlow &flow = *strip.flow;
    QImage huge(4000, 4000, QImage::Format_ARGB32);
    huge.fill(qRgba(200, 100, 0, 128));
    // Sixteen slides: 1, 6 and 11 have no picture, 2, 7 and 12 are 1 x 1, 3, 8 and 13 are huge,
    // and the others have their usual colour.
    for (int i = 0; i < 16; ++i) {
        if (i % 5 == 1)
            flow.addSlide(QImage(), QStringLiteral("null"));
        else if (i % 5 == 2)
            flow.addSlide(solid(qRgb(1, 2, 3), 1, 1), QStringLiteral("tiny"));
        else if (i % 5 == 3)
            flow.addSlide(huge, QStringLiteral("huge"));
        else
            flow.addSlide(solid(slideColour(i)), QString());
    }
    // Slide 6 has no picture to begin with, so this replaces nothing with nothing, in a slide the
    // move has yet to cross.
    flow.setSlide(6, QImage());
    QSignalSpy changed(&flow, &CoverFlow::centerIndexChanged);
    flow.showSlide(15);

    const QList<QSize> sizes = {QSize(800, 300), QSize(1, 1),       QSize(800, 0),  QSize(0, 300),
                                QSize(3, 2),     QSize(1920, 1080), QSize(800, 300)};
    int steps = 0;
    // The bound ends the loop if the animation never comes to rest; the check after it then
    // reports the failure.
    while (animation(flow).isMoving() && steps < 500) {
        QVERIFY(QMetaObject::invokeMethod(&flow, "updateAnimation"));
        // The size changes at steps 0, 6, 12 and so on, which goes through the whole list by step
        // 36 and then starts over.
        if (steps % 6 == 0)
            flow.resize(sizes[(steps / 6) % sizes.size()]);
        if (steps == 20)
            flow.setSlideSize(QSize(1, 1));
        // Slides without any area have to get through both the layout and the drawing. Five steps
        // later they are back to their normal size, for the colour checks at the end.
        if (steps == 25)
            flow.setSlideSize(QSize(0, 0));
        if (steps == 30)
            flow.setSlideSize(QSize(250, 250));
        // Rendering after every step makes each combination of widget size, slide size and
        // position really get drawn.
        frameOf(flow);
        ++steps;
    }
    QVERIFY(!animation(flow).isMoving());
    QCOMPARE(flow.centerIndex(), 15);
    // One signal for each boundary from 0 to 15, however often the sizes changed on the way.
    QCOMPARE(changed.count(), 15);

    // The loop may have ended at any size of the list, so the size that the pixel positions assume
    // is set again.
    flow.resize(800, 300);
    QCOMPARE(frameOf(flow).pixel(400, 150), slideColour(15));
    flow.setCenterIndex(3);
    const QImage frame = frameOf(flow);
    // The huge picture, scaled down with its alpha dropped (premultiplying may cost a step).
    QVERIFY(std::abs(qRed(frame.pixel(400, 150)) - 200) <= 2);
    QVERIFY(std::abs(qGreen(frame.pixel(400, 150)) - 100) <= 2);
    // With the centre at 3, the left neighbour is slide 2, whose single pixel now fills the slide.
    QCOMPARE(frame.pixel(170, 150), qRgb(1, 2, 3));
    flow.setCenterIndex(1);
    const QRgb placeholder = frameOf(flow).pixel(400, 150); // the grey gradient
    QVERIFY(qRed(placeholder) == qGreen(placeholder) && qGreen(placeholder) == qBlue(placeholder));
    // The black background has equal channels too; a value above 0 shows that the placeholder was
    // drawn.
    QVERIFY(qRed(placeholder) > 0);
    QVERIFY(!flow.grab().isNull());
}

// Creates the QApplication that widgets need. The moc output is included below because the test
// class is declared in this source file.
QTEST_MAIN(TestCoverFlowWidget)
#include "tst_coverflowwidget.moc"
