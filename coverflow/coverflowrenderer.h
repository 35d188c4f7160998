#pragma once

#include "coverflow/coverflowscene.h"
#include "coverflow/fixedpoint.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSize>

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
    virtual void paintFrame() = 0;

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
// one scanline) with their reflection, and cached by slide index.
class CoverFlowSoftwareRenderer final : public CoverFlowAbstractRenderer
{
public:
    static constexpr int cacheCapacity = 100;

    CoverFlowSoftwareRenderer();
    ~CoverFlowSoftwareRenderer() override;

    void initialize() override;
    void paintFrame() override;

    // Brings the caches up to date and recomposes the frame when needed, without touching the
    // widget; paintFrame() then only copies the result.
    const QImage &updateFrame();
    const QImage &frame() const { return frameImage; }

    // Valid only until the next cache change; the renderer keeps ownership.
    QImage *slideSurface(int index);
    static std::unique_ptr<QImage> buildSurface(const QImage &picture, int w, int h,
                                                QRgb background, ReflectionStyle style);
    static QImage placeholderPicture(int w, int h);
    QRect projectSlide(const SlidePlacement &placement, int col1, int col2);
    void composeSlides();

    // Fills one frame column from the middle row outwards, two pixels per step, reading the
    // surface row at positions p1 (upwards) and p2 (downwards) that move apart by dy. Reads stay
    // inside the row's rowLength entries.
    static void fillColumn(QRgb *frameColumn, qsizetype stride, int height, const QRgb *row,
                           int rowLength, Fixed10 dy, int opacity, QRgb background);

    // Test and benchmark access to the caches.
    int cachedSurfaceCount() const { return int(preparedSurfaces.count()); }
    bool hasCachedSurface(int index) const { return preparedSurfaces.contains(index); }
    const std::vector<Fixed10> &rayTable() const { return rays; }

private:
    QSize bufferSize{0, 0};
    QRgb cachedBackground = 0;
    int cachedReflection = -1;
    QSize cachedSlideSize{0, 0};
    QImage frameImage;
    std::vector<Fixed10> rays;
    std::unique_ptr<QImage> placeholder;
    QCache<int, QImage> preparedSurfaces{cacheCapacity};
    QHash<int, quint64> preparedFrom; // slide index -> serial of the image it was built from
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
