#pragma once

#include "activities/home/bathroom/bathroom.h"

namespace game {

/// The face is sprayed until most of its drops show; then they all do.
class FaceSpray : public ShelfTool {
public:
    explicit FaceSpray(Bathroom& room);

private:
    void onPicked(Vec2 finger) override;
    void onCarried(Vec2 finger) override;
    void puff();
    void finish();

    int sprayed_ = 0;
};

/// Every drop is dabbed off again.
class Towel : public ShelfTool {
public:
    explicit Towel(Bathroom& room);

private:
    void onPicked(Vec2 finger) override;
    void onCarried(Vec2 finger) override;
    void onDropped() override;

    Sprite* inHand_ = room_.towelInHand;
};

} // namespace game
