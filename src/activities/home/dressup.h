#pragma once

#include "activities/home/dressing/day_clothes.h"
#include "activities/home/dressing/night_clothes.h"

namespace game {

/// Level 4: the night clothes go into the laundry basket, and the uniform comes out of the wardrobe.
class Dressup : public Activity {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<Dressup>(); }
    Dressup();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    void ViewStart();
    void restartIdleCheck();
    void CheckUserActive();

    DressingRoom room_{*this};
    DayClothes dayClothes_{room_};
    NightClothes nightClothes_{room_, [this] { dayClothes_.begin(); }};
};

} // namespace game
