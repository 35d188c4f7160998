/*
 * Turns a fixed-point position into slide placements, one timer step at a time. animateTo() sets
 * the target and starts the timer; each advance() moves the position, derives the centre slide
 * from it and writes new angles, offsets and opacities into the scene, until the centre equals the
 * target and halt() stops the timer. Position and centre must agree at rest, since the next move
 * starts from the stored position.
 */
#include "coverflow/coverflowanimation.h"

#include "coverflow/coverflowscene.h"

#include <algorithm>
#include <cstdlib>

CoverFlowAnimation::CoverFlowAnimation(CoverFlowScene *animated) : scene(animated)
{
    stepTimer.setSingleShot(false);
}

void CoverFlowAnimation::animateTo(int index)
{
    targetIndex = index;
    if (stepTimer.isActive())
        return; // advance() turns the direction round if the new target lies behind
    direction = index < scene->centerPlacement.index ? -1 : 1;
    stepTimer.start(stepInterval);
}

void CoverFlowAnimation::halt(int index)
{
    direction = 0;
    targetIndex = index;
    position = index * oneSlide;
    stepTimer.stop();
}

void CoverFlowAnimation::advance()
{
    if (!stepTimer.isActive() || direction == 0)
        return;
    CoverFlowScene &s = *scene;

    // Ease: fast while two or more slides away, slowing to a crawl at the target.
    const qint64 distance = std::min<qint64>(
        std::llabs(qint64(position) - qint64(targetIndex) * oneSlide), 2 * oneSlide);
    // Maps the distance to -256 at the target, 0 one slide away and 256 at two or more; the sine
    // of that gives the speed its curve.
    const int a = int(((distance - oneSlide) * 1024) / 262144);
    const int speed = 512 + 16 * (1024 + fixedSin(a));

    position += speed * direction;

    int index = position >> 16;
    const int frac = position & 65535;
    const int remain = oneSlide - frac;
    // Distance already covered from the centre slide, whichever way the strip moves. Moving left
    // at position 4.75, frac is 49152 and remain 16384; the centre is 4 + 1 = 5, left behind by a
    // quarter slide.
    const int tick = direction < 0 ? remain : frac;
    const Fixed10 ftick = (tick * 1024) >> 16;

    if (direction < 0)
        index += 1;

    if (index != s.centerIndex) {
        // Whatever the step carried past the slide boundary is dropped.
        s.centerIndex = index;
        position = index * oneSlide;
        s.centerPlacement.index = index;
        for (int i = 0; i < int(s.leftPlacements.size()); ++i)
            s.leftPlacements[size_t(i)].index = index - 1 - i;
        for (int i = 0; i < int(s.rightPlacements.size()); ++i)
            s.rightPlacements[size_t(i)].index = index + 1 + i;
    }

    // The centre slide turns and slides away.
    s.centerPlacement.angle = (s.tilt * tick * direction) >> 16;
    s.centerPlacement.x = -(fixedMul(s.sideOffsetX, ftick) * direction);
    s.centerPlacement.depth = fixedMul(s.sideOffsetY, ftick);

    if (s.centerIndex == targetIndex) {
        // The resting layout replaces the partly turned centre placement written just above.
        halt(targetIndex);
        s.resetPlacements();
        return;
    }

    for (int i = 0; i < int(s.leftPlacements.size()); ++i) {
        SlidePlacement &p = s.leftPlacements[size_t(i)];
        p.angle = s.tilt;
        // With ftick at 1024 and moving right, left slide i stands where slide i + 1 stood, which
        // is the place it takes when the indexes shift.
        p.x = -(s.sideOffsetX + s.spacing * (direction * ftick + i * 1024));
        p.depth = s.sideOffsetY;
    }
    for (int i = 0; i < int(s.rightPlacements.size()); ++i) {
        SlidePlacement &p = s.rightPlacements[size_t(i)];
        p.angle = -s.tilt;
        p.x = s.sideOffsetX + s.spacing * (i * 1024 - direction * ftick);
        p.depth = s.sideOffsetY;
    }

    // The slide that turns towards the centre.
    if (direction > 0) {
        const Fixed10 f = (remain * 1024) >> 16;
        // Replaces what the loop above wrote for this slide: remain falls from a full slide
        // towards 0, bringing angle and offsets from the side position to the centre.
        SlidePlacement &p = s.rightPlacements[0];
        p.angle = (-(s.tilt * remain)) >> 16;
        p.x = fixedMul(s.sideOffsetX, f);
        p.depth = fixedMul(s.sideOffsetY, f);
    } else {
        const Fixed10 f = (frac * 1024) >> 16;
        SlidePlacement &p = s.leftPlacements[0];
        p.angle = (s.tilt * frac) >> 16;
        p.x = -fixedMul(s.sideOffsetX, f);
        p.depth = fixedMul(s.sideOffsetY, f);
    }

    if (targetIndex < index && direction > 0)
        direction = -1;
    if (targetIndex > index && direction < 0)
        direction = 1;

    // Fade the outermost slides in and out.
    const int fade = frac / 256;
    const int h = fade / 2;
    const int n = int(s.leftPlacements.size());
    for (int i = 0; i < n; ++i)
        s.leftPlacements[size_t(i)].opacity = 256;
    if (n >= 3) {
        if (direction > 0) {
            // h runs from 0 to 127 across a slide, so the opacities join up at the boundary: slide
            // n - 3 fades from 256 to 129, then continues as n - 2 from 128 down to 1.
            s.leftPlacements[size_t(n - 1)].opacity = 0;
            s.leftPlacements[size_t(n - 2)].opacity = 128 - h;
            s.leftPlacements[size_t(n - 3)].opacity = 256 - h;
        } else {
            s.leftPlacements[size_t(n - 1)].opacity = 128 - h;
            s.leftPlacements[size_t(n - 2)].opacity = 256 - h;
        }
    }
    const int m = int(s.rightPlacements.size());
    for (int i = 0; i < m; ++i)
        s.rightPlacements[size_t(i)].opacity = 256;
    if (m >= 3) {
        if (direction > 0) {
            s.rightPlacements[size_t(m - 1)].opacity = h;
            s.rightPlacements[size_t(m - 2)].opacity = 128 + h;
        } else {
            s.rightPlacements[size_t(m - 1)].opacity = 0;
            s.rightPlacements[size_t(m - 2)].opacity = h;
            s.rightPlacements[size_t(m - 3)].opacity = 128 + h;
        }
    }
}
