#pragma once

#include "activities/home/bathroom/bathroom.h"
#include "activities/home/bathroom/face_wash.h"
#include "activities/home/bathroom/mouth_care.h"
#include "activities/home/bathroom/tooth_care.h"

namespace game {

/// Level 1: the child's face above the basin, and six things to use on it in a fixed order. It cannot be failed.
class BrushView : public Activity {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<BrushView>(); }
    BrushView();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    void view_Start();
    void beginNextStep();

    Bathroom room_{*this, [this] { beginNextStep(); }};
    Toothbrush toothbrush_{room_};
    Toothpaste toothpaste_{room_};
    Glass glass_{room_};
    TongueCleaner tongueCleaner_{room_};
    FaceSpray spray_{room_};
    Towel towel_{room_};
    Brushing brushing_{room_, *toothbrush_.sprite()};

    std::array<BathroomStep*, 8> routine_{&toothbrush_,    &toothpaste_, &brushing_, &glass_,
                                          &tongueCleaner_, &glass_,      &spray_,    &towel_};
    std::size_t nextStep_ = 0;
    BathroomStep* step_ = nullptr;
};

} // namespace game
