#pragma once

#include <QTimer>

class CoverFlowScene;

// Moves a scene towards a target slide in 30 ms steps, easing in and out and fading the
// outermost slides. The owner connects stepTimer to a slot that calls advance().
class CoverFlowAnimation final
{
public:
    static constexpr int stepInterval = 30; // ms
    static constexpr int oneSlide = 65536;  // position units per slide

    explicit CoverFlowAnimation(CoverFlowScene *scene);
    Q_DISABLE_COPY(CoverFlowAnimation)

    void animateTo(int index);
    void halt(int index);
    void advance();

    bool isMoving() const { return stepTimer.isActive(); }

    CoverFlowScene *scene = nullptr;
    int targetIndex = 0;
    int direction = 0; // -1 towards lower indexes, +1 towards higher ones, 0 idle
    int position = 0;  // 16.16 fixed point; centerIndex * oneSlide at rest
    QTimer stepTimer;
};
