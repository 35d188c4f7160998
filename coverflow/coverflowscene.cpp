#include "coverflow/coverflowscene.h"

#include <algorithm>

CoverFlowScene::CoverFlowScene()
{
    computeGeometry();
    resetPlacements();
}

CoverFlowScene::~CoverFlowScene() = default;

void CoverFlowScene::computeGeometry()
{
    const int w = slideWidth;
    const int half = w / 2;
    tilt = 199; // about 70 degrees
    // For w = 250, half is 125 and fixedCos(199) is 347, so this is 677 * 125 + 256000 = 340625,
    // about 332.6 pixels.
    sideOffsetX = (1024 - fixedCos(tilt)) * half + w * 1024;
    sideOffsetY = half * fixedSin(tilt) + (w * 1024) / 4;
    spacing = 40;
}

void CoverFlowScene::resetPlacements()
{
    const int c = centerIndex;
    centerPlacement = SlidePlacement{c, 0, 0, 0, 256};

    leftPlacements.resize(placementsPerSide);
    rightPlacements.resize(placementsPerSide);
    for (int i = 0; i < placementsPerSide; ++i) {
        // The second last slide on each side is half faded and the last one invisible, so a
        // move can fade them in and out instead of letting slides pop up at the edges.
        int opacity = 256;
        if (i == placementsPerSide - 2)
            opacity = 128;
        else if (i == placementsPerSide - 1)
            opacity = 0;
        // With c = 0 the left indices run from -1 to -6, which name no slide and so draw nothing.
        leftPlacements[i] = SlidePlacement{c - 1 - i, tilt, -sideOffsetX - spacing * i * 1024,
                                           sideOffsetY, opacity};
        rightPlacements[i] = SlidePlacement{c + 1 + i, -tilt, sideOffsetX + spacing * i * 1024,
                                            sideOffsetY, opacity};
    }
}

void CoverFlowScene::appendSlide(const QImage &image, const QString &title)
{
    images.push_back(std::make_unique<QImage>(image));
    titles.push_back(title);
}

void CoverFlowScene::replaceImage(int index, std::unique_ptr<QImage> image)
{
    if (index < 0 || index >= slideCount())
        return;
    images[size_t(index)] = std::move(image);
}

void CoverFlowScene::removeSlide(int index)
{
    if (index < 0 || index >= slideCount())
        return;
    images.erase(images.begin() + index);
    titles.erase(titles.begin() + index);
}

void CoverFlowScene::clearSlides()
{
    images.clear();
    titles.clear();
}

int CoverFlowScene::captionPixelsFor(int stripHeight)
{
    return std::clamp(stripHeight / 22, 11, 20);
}

int CoverFlowScene::fittedSlideSide(int stripHeight, int largest)
{
    // A slide's picture reaches two thirds of its side above the middle of the strip and one
    // third below; the reflection below it may run under the caption.
    constexpr int margin = 4;
    CoverFlowScene probe;
    probe.captionPixels = captionPixelsFor(stripHeight);
    const int half = stripHeight / 2;
    const int aboveRoom = 3 * (half - margin) / 2;
    const int belowRoom = 3 * (stripHeight - half - probe.captionBand() - margin);
    return std::clamp(std::min(aboveRoom, belowRoom), 16, std::max(16, largest));
}
