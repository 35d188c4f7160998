#pragma once

#include "coverflow/coverflowscene.h"
#include "coverflow/fixedpoint.h"

#include <QCache>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QStaticText>

#include <memory>
#include <vector>

class QWidget;

class CoverFlowAbstractRenderer
{
public:
    CoverFlowAbstractRenderer() = default;
    virtual ~CoverFlowAbstractRenderer();
    Q_DISABLE_COPY(CoverFlowAbstractRenderer)

    virtual void initialize() = 0;
    // Paints the part `area` of the frame (in widget coordinates) onto the widget.
    virtual void paintFrame(const QRect &area) = 0;
    // Composes a pending change now; returns the part of the frame that changed since the
    // last call, which is all a widget needs to repaint.
    virtual QRect composeFrame() = 0;

    // How many frames were composed so far; a paint without a pending change only copies.
    int composedFrames() const { return composeCount; }

    CoverFlowScene *scene = nullptr;
    bool needsCompose = false;
    QWidget *widget = nullptr;

protected:
    int composeCount = 0;
};

// Draws the scene column by column into a frame image with an integer perspective
// projection. Slide pictures are prepared once into transposed surfaces (one slide column is
// one scanline) with their reflection, and cached by picture: slides that show the same image
// (the placeholder cover of every song not yet found) share one surface, and a slide keeps
// its surface when slides before it go.
//
// A composition changes only what it must: it draws each column's slide span over the last
// one and returns to the background only the pixels the last frame drew and this one does
// not, so the frame is not cleared first; the part of the frame that changed is kept for the
// widget, which repaints only that.
class CoverFlowSoftwareRenderer final : public CoverFlowAbstractRenderer
{
public:
    static constexpr int cacheCapacity = 100;

    CoverFlowSoftwareRenderer();
    ~CoverFlowSoftwareRenderer() override;

    void initialize() override;
    void paintFrame(const QRect &area) override;
    QRect composeFrame() override;

    // Brings the caches up to date and recomposes the frame when needed, without touching the
    // widget; paintFrame() then only copies the result.
    const QImage &updateFrame();
    const QImage &frame() const { return frameImage; }
    // The part of the frame changed by the compositions since the last call (the whole frame
    // after a resize or a background change; empty when nothing changed), and forgets it.
    QRect takeChangedRect();

    // Valid only until the next cache change; the renderer keeps ownership.
    QImage *slideSurface(int index);
    static std::unique_ptr<QImage> buildSurface(const QImage &picture, int w, int h,
                                                QRgb background, ReflectionStyle style);
    static QImage placeholderPicture(int w, int h);
    QRect projectSlide(const SlidePlacement &placement, int col1, int col2);
    void composeSlides();

    // Fills one frame column from the middle row outwards, two pixels per step, reading the
    // surface row at positions p1 (upwards) and p2 (downwards) that move apart by dy. Reads stay
    // inside the row's rowLength entries. Returns the pixels written each way: rows
    // height / 2 - n + 1 .. height / 2 + n.
    static int fillColumn(QRgb *frameColumn, qsizetype stride, int height, const QRgb *row,
                          int rowLength, Fixed10 dy, int opacity, QRgb background);

    // Test and benchmark access to the caches.
    int cachedSurfaceCount() const { return int(preparedSurfaces.count()); }
    // Whether slide index's picture has a prepared surface.
    bool hasCachedSurface(int index) const;
    const std::vector<Fixed10> &rayTable() const { return rays; }

private:
    void drawTitle(const QRect &centre);
    void fillBackground(const QRect &rect);

    QSize bufferSize{0, 0};
    QRgb cachedBackground = 0;
    int cachedReflection = -1;
    QSize cachedSlideSize{0, 0};
    QImage frameImage;
    std::vector<Fixed10> rays;
    std::unique_ptr<QImage> placeholder;
    // Keyed by the picture's QImage::cacheKey(), which names the image data and changes with
    // any change to it.
    QCache<qint64, QImage> preparedSurfaces{cacheCapacity};

    // What the last composition drew: per column, the pixels written each way from the middle
    // row (0 for none), and the rectangle the title may have touched. Everything else of the
    // frame is background.
    std::vector<int> drawnRows;
    QRect titleArea;
    // The frame must be filled with the background before the next composition.
    bool frameStale = true;
    QRect changed;

    // The title's layout, kept while the title and its width stay the same.
    QFont titleFont;
    QStaticText titleLayout;
    QString titleText;
    int titleWidth = -1;
};

// Each channel (c1 * weight) / 256 + (c2 * (256 - weight)) / 256, alpha 255.
inline QRgb mixRgb(QRgb c1, QRgb c2, int weight)
{
    const int rest = 256 - weight;
    const int r = (qRed(c1) * weight) / 256 + (qRed(c2) * rest) / 256;
    const int g = (qGreen(c1) * weight) / 256 + (qGreen(c2) * rest) / 256;
    const int b = (qBlue(c1) * weight) / 256 + (qBlue(c2) * rest) / 256;
    return qRgb(r, g, b);
}
