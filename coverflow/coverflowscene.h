#pragma once

#include "coverflow/fixedpoint.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <memory>
#include <vector>

// Where one slide is drawn.
struct SlidePlacement {
    int index = 0;     // slide drawn here; an index outside the slide list draws nothing
    int angle = 0;     // rotation about the vertical axis in 1/1024 turns
    Fixed10 x = 0;     // middle of the slide relative to the view axis, negative = left
    Fixed10 depth = 0; // distance behind the projection plane
    int opacity = 256; // weight against the background, 0 (not drawn) .. 256 (opaque)
};

enum class ReflectionStyle : int { None = 0, Plain = 1, Blurred = 2 };

// Slides, titles and the thirteen placements that can be drawn. It paints nothing.
class CoverFlowScene final
{
public:
    static constexpr int placementsPerSide = 6;

    CoverFlowScene();
    ~CoverFlowScene();
    Q_DISABLE_COPY(CoverFlowScene)

    void computeGeometry();
    void resetPlacements();

    int slideCount() const { return int(images.size()); }

    // The slide list is changed only through these so that images and titles stay equally
    // long.
    void appendSlide(const QImage &image, const QString &title);
    void replaceImage(int index, std::unique_ptr<QImage> image);
    void removeSlide(int index);
    void clearSlides();

    QRgb backgroundRgb = 0;
    int slideWidth = 250;
    int slideHeight = 250;
    ReflectionStyle reflection = ReflectionStyle::Blurred;
    std::vector<std::unique_ptr<QImage>> images; // null entries allowed
    std::vector<QString> titles;
    // The centre slide's title is drawn as the caption; off, the strip shows none.
    bool captionShown = true;
    // The caption's letters in pixels, in a band at the strip's foot; 0 draws it in the
    // 14-point font over the reflection at nine tenths of the height.
    int captionPixels = 0;
    // The height of the caption's band (two lines) for captionPixels; 0 without one.
    int captionBand() const { return captionPixels > 0 ? captionPixels * 5 / 2 + 6 : 0; }
    // For a strip height: the caption's letter size and the largest slide (not above
    // largest) whose picture stays inside the strip and above the caption's band.
    static int captionPixelsFor(int stripHeight);
    static int fittedSlideSide(int stripHeight, int largest);

    int tilt = 0;
    int spacing = 0;
    Fixed10 sideOffsetX = 0;
    Fixed10 sideOffsetY = 0;

    SlidePlacement centerPlacement;
    std::vector<SlidePlacement> leftPlacements;  // entry 0 nearest the centre
    std::vector<SlidePlacement> rightPlacements; // entry 0 nearest the centre
    int centerIndex = 0;
};
