#pragma once

// Private to the cover flow and its tests: the widget's record of scene, animation, renderer
// and render timer.

#include "coverflow/coverflow.h"
#include "coverflow/coverflowanimation.h"
#include "coverflow/coverflowrenderer.h"
#include "coverflow/coverflowscene.h"

#include <QTimer>

#include <memory>

class CoverFlowImpl final
{
public:
    CoverFlowImpl() = default;
    Q_DISABLE_COPY(CoverFlowImpl)

    static CoverFlowImpl *get(CoverFlow *widget) { return widget->d.get(); }

    std::unique_ptr<CoverFlowScene> scene;
    std::unique_ptr<CoverFlowAnimation> animation;
    std::unique_ptr<CoverFlowAbstractRenderer> renderer;
    QTimer renderTimer;
    // The largest slide side when the slides fit the strip's height; 0: they do not.
    int fitLargest = 0;
};
