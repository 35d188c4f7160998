/*
 * Joins a scene (slides, sizes, placements), an animation and a software renderer into one widget.
 * Changes are written to the scene and followed by triggerRender(), whose timer leads to render();
 * that composes a frame and asks Qt to repaint the part that differs, which paintEvent() then
 * copies out through the renderer. Moves run on the animation's own step timer, which calls
 * updateAnimation() for each step. The scene is shared by raw pointer, so it has to exist before
 * the other two and outlive them.
 */
#include "coverflow/coverflow.h"

#include "coverflow/coverflow_p.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWindow>

#include <algorithm>

CoverFlow::CoverFlow(QWidget *parent) : QWidget(parent), d(std::make_unique<CoverFlowImpl>())
{
    d->scene = std::make_unique<CoverFlowScene>();

    auto renderer = std::make_unique<CoverFlowSoftwareRenderer>();
    renderer->scene = d->scene.get();
    renderer->widget = this;
    renderer->initialize();
    // Built through its concrete type and handed over as the abstract one afterwards, with scene
    // and widget set before initialize() runs.
    d->renderer = std::move(renderer);

    d->animation = std::make_unique<CoverFlowAnimation>(d->scene.get());

    connect(&d->animation->stepTimer, &QTimer::timeout, this, &CoverFlow::updateAnimation);
    connect(&d->renderTimer, &QTimer::timeout, this, &CoverFlow::render);

    // Every pixel is painted from the frame image, so Qt need not erase anything first.
    setAttribute(Qt::WA_StaticContents, true);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setAttribute(Qt::WA_NoSystemBackground, true);
}

// Renderer and animation point into the scene, so the scene goes last. The body also has to stand
// in this file, where CoverFlowImpl is a complete type that unique_ptr can delete.
CoverFlow::~CoverFlow()
{
    d->renderer.reset();
    d->animation.reset();
    d->scene.reset();
}

QColor CoverFlow::backgroundColor() const
{
    return QColor(d->scene->backgroundRgb);
}

void CoverFlow::setBackgroundColor(const QColor &color)
{
    // rgb() drops the alpha, so the background is always opaque, as WA_OpaquePaintEvent promises
    // Qt.
    d->scene->backgroundRgb = color.rgb();
    triggerRender();
}

QSize CoverFlow::slideSize() const
{
    return QSize(d->scene->slideWidth, d->scene->slideHeight);
}

void CoverFlow::setSlideSize(QSize size)
{
    d->scene->slideWidth = size.width();
    d->scene->slideHeight = size.height();
    // The geometry is derived from the slide size, so it is recomputed after both sides are set.
    d->scene->computeGeometry();
    triggerRender();
}

int CoverFlow::slideCount() const
{
    return d->scene->slideCount();
}

QImage CoverFlow::slideImage(int index) const
{
    if (index < 0 || index >= slideCount() || !d->scene->images[size_t(index)])
        return QImage();
    return *d->scene->images[size_t(index)];
}

QString CoverFlow::slideTitle(int index) const
{
    if (index < 0 || index >= slideCount())
        return QString();
    return d->scene->titles[size_t(index)];
}

int CoverFlow::centerIndex() const
{
    return d->scene->centerIndex;
}

QString CoverFlow::captionText() const
{
    // Takes the slide of the centre placement, not centerIndex, so the text matches what is drawn.
    // With no slides, slideTitle() finds the index out of range and returns an empty string.
    return d->scene->captionShown ? slideTitle(d->scene->centerPlacement.index) : QString();
}

bool CoverFlow::isCaptionShown() const
{
    return d->scene->captionShown;
}

void CoverFlow::setCaptionShown(bool shown)
{
    if (d->scene->captionShown == shown)
        return;
    d->scene->captionShown = shown;
    triggerRender();
}

void CoverFlow::setFitToHeight(bool fit)
{
    // fitLargest is both the switch and the remembered limit: above 0 means fitting is on.
    if (fit == (d->fitLargest > 0))
        return;
    if (fit) {
        d->fitLargest = std::max(d->scene->slideWidth, d->scene->slideHeight);
        fitToHeight();
    } else {
        // The limit has to be read back before it is cleared on the next line.
        setSlideSize(QSize(d->fitLargest, d->fitLargest));
        d->fitLargest = 0;
        d->scene->captionPixels = 0;
        triggerRender();
    }
}

void CoverFlow::fitToHeight()
{
    // A strip that has no height yet is left alone; resizeEvent() calls this again once it has
    // one.
    if (d->fitLargest <= 0 || height() <= 0)
        return;
    d->scene->captionPixels = CoverFlowScene::captionPixelsFor(height());
    const int side = CoverFlowScene::fittedSlideSide(height(), d->fitLargest);
    if (side != d->scene->slideWidth || side != d->scene->slideHeight) {
        setSlideSize(QSize(side, side));
        // The side slides stand as far out as the new size needs; a move on its way gets
        // there by itself.
        if (d->animation->direction == 0)
            d->scene->resetPlacements();
    }
    triggerRender();
}

void CoverFlow::addSlide(const QImage &image, const QString &title)
{
    d->scene->appendSlide(image, title);
    triggerRender();
}

void CoverFlow::addSlide(const QPixmap &pixmap, const QString &title)
{
    addSlide(pixmap.toImage(), title);
}

void CoverFlow::setSlide(int index, const QImage &image)
{
    if (index < 0 || index >= slideCount())
        return;
    // A null picture is stored as a null pointer, the form slideImage() tests for.
    d->scene->replaceImage(index, image.isNull() ? nullptr : std::make_unique<QImage>(image));
    triggerRender();
}

void CoverFlow::setSlide(int index, const QPixmap &pixmap)
{
    setSlide(index, pixmap.toImage());
}

void CoverFlow::removeSlide(int index)
{
    if (index < 0 || index >= slideCount())
        return;
    d->scene->removeSlide(index);
    triggerRender();
}

void CoverFlow::setCenterIndex(int index)
{
    // The lower bound is applied last, so an empty strip gives -1 and then 0. With three slides, 7
    // becomes 2.
    index = std::min(index, slideCount() - 1);
    index = std::max(index, 0);
    d->scene->centerIndex = index;
    d->scene->resetPlacements();
    // Stops a move on its way, which would otherwise carry the strip off from the new centre. No
    // centerIndexChanged is emitted here; that comes from updateAnimation().
    d->animation->halt(index);
    triggerRender();
}

void CoverFlow::clear()
{
    d->scene->clearSlides();
    d->scene->resetPlacements();
    triggerRender();
}

// Repeated calls add up during a move. At rest on slide 5 the first call heads for 4; a second
// one, while 5 is still the centre, moves the target on to 3. At rest on the first slide nothing
// happens.
void CoverFlow::showPrevious()
{
    CoverFlowAnimation &a = *d->animation;
    const int c = d->scene->centerIndex;
    if (a.direction > 0)
        a.animateTo(c); // a move to the right is called back to the current centre
    else if (a.direction == 0 && c > 0)
        a.animateTo(c - 1);
    else if (a.direction < 0)
        a.targetIndex = std::max(c - 2, 0);
}

// The mirror image of showPrevious(): with ten slides, centre 8 and a move to the right under way,
// the target is min(10, 9) = 9.
void CoverFlow::showNext()
{
    CoverFlowAnimation &a = *d->animation;
    const int c = d->scene->centerIndex;
    if (a.direction < 0)
        a.animateTo(c);
    else if (a.direction == 0 && c < slideCount() - 1)
        a.animateTo(c + 1);
    else if (a.direction > 0)
        a.targetIndex = std::min(c + 2, slideCount() - 1);
}

void CoverFlow::showSlide(int index)
{
    // Callers may overshoot the ends: Ctrl+Left on slide 4 asks for -6 and gets slide 0.
    index = std::max(index, 0);
    index = std::min(slideCount() - 1, index);
    if (index == d->scene->centerPlacement.index)
        return;
    d->animation->animateTo(index);
}

void CoverFlow::render()
{
    // Set before the early return, so a change made while the strip is hidden is not lost.
    d->renderer->needsCompose = true;
    const QWindow *shownIn = window()->windowHandle();
    // A hidden strip, or one in a minimised window, composes when it is shown again: that
    // paints all of it anyway.
    if (!isVisible() || !shownIn || !shownIn->isExposed())
        return;
    // Composed now rather than at the paint, so that only the part that changed is repainted
    // (and flushed to the screen).
    const QRect changed = d->renderer->composeFrame();
    if (!changed.isEmpty())
        update(changed);
}

void CoverFlow::triggerRender()
{
    // Single shot at 0 ms: however many changes come before control returns to the event
    // loop, the frame is composed once.
    d->renderTimer.setSingleShot(true);
    d->renderTimer.start(0);
}

void CoverFlow::updateAnimation()
{
    const int before = d->scene->centerIndex;
    d->animation->advance();
    triggerRender();
    const int after = d->scene->centerIndex;
    // Comparing before and after a step means listeners hear only of steps that changed the
    // centre, not of each animation tick.
    if (after != before)
        emit centerIndexChanged(after);
}

void CoverFlow::mousePressEvent(QMouseEvent *event)
{
    // In a strip 400 wide, x = 201 goes forward and x = 200 goes back, whichever button is
    // pressed.
    if (event->position().toPoint().x() > width() / 2)
        showNext();
    else
        showPrevious();
}

void CoverFlow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Left) {
        // Ctrl has to be the only modifier; Ctrl+Shift+Left is a single step.
        if (event->modifiers() == Qt::ControlModifier)
            showSlide(centerIndex() - 10);
        else
            showPrevious();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Right) {
        if (event->modifiers() == Qt::ControlModifier)
            showSlide(centerIndex() + 10);
        else
            showNext();
        event->accept();
        return;
    }
    // Leaves other keys to the parent widget.
    event->ignore();
}

void CoverFlow::paintEvent(QPaintEvent *event)
{
    d->renderer->paintFrame(event->rect());
}

void CoverFlow::resizeEvent(QResizeEvent *event)
{
    fitToHeight();
    // Needed even after fitToHeight(), which returns at once when fitting is off, while a new size
    // needs a new frame either way.
    triggerRender();
    QWidget::resizeEvent(event);
}
