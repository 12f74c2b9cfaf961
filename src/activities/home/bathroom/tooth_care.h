#pragma once

#include "activities/common/hints.h"
#include "activities/home/bathroom/bathroom.h"
#include "engine/progress_bar.h"

namespace game {

/// The brush is carried from its stand to the basin.
class Toothbrush : public ShelfTool {
public:
    explicit Toothbrush(Bathroom& room);

private:
    void onPicked(Vec2 finger) override;
    void onCarried(Vec2 finger) override;
    void onDropped() override;
    void lieDown();
};

/// The tube is carried to the brush and squeezed.
class Toothpaste : public ShelfTool {
public:
    explicit Toothpaste(Bathroom& room);

private:
    void onPicked(Vec2 finger) override;
    void onCarried(Vec2 finger) override;
};

/// The teeth are brushed until they are all foam; then the brush is rinsed and flies back to its stand.
class Brushing : public BathroomStep {
public:
    Brushing(Bathroom& room, Sprite& standingBrush);

    void begin() override;
    void press(Vec2 finger) override;
    void drag(Vec2 finger) override;
    void release() override;

private:
    void CallIndication() { hand_.glide({523, 280}, {518, 512}); }
    void stroke();
    void finish();
    void returnToStand();

    Sprite& standingBrush_;
    Sprite* brush_ = room_.sinkBrush;
    Vec2 rest_ = brush_->position();
    Sprite* groove_;
    ProgressBar* bar_;
    HintHand hand_;
    int strokes_ = 0;
    bool held_ = false;
};

} // namespace game
