#pragma once

#include "activities/home/bathroom/bathroom.h"

namespace game {

/// A mouthful of water, gargled and spat out.
class Glass : public ShelfTool {
public:
    explicit Glass(Bathroom& room);

private:
    void onPicked(Vec2 finger) override;
    void onCarried(Vec2 finger) override;
    void onDropped() override;
    void drink();
    void spitOut();
};

/// The tongue is scraped clean, and the cleaner is rinsed.
class TongueCleaner : public ShelfTool {
public:
    explicit TongueCleaner(Bathroom& room);

private:
    void onPicked(Vec2 finger) override;
    void onCarried(Vec2 finger) override;
    void goToTheTap();
    void flyHome();

    Sprite* dirt_;
};

} // namespace game
