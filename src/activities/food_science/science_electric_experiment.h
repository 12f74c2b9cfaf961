#pragma once

#include "activities/food_science/choice_popup.h"
#include "activities/food_science/science/laboratory.h"
#include "activities/food_science/science/lemon_close_up.h"

namespace game {

/// Level 11, the first experiment: a lemon battery. Four lemons are set out, each is slit and given a copper coin
/// and a zinc nail in a close-up, five wires join them in a row and to a bulb, and the bulb chosen lights up.
/// Bulbs 2 to 4 wait behind a video.
class Science_Electric_Experiment final : public Laboratory, public VideoUnlockTarget {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<Science_Electric_Experiment>(); }
    Science_Electric_Experiment();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void UnlockVideoItems() override { bulbs_->unlockAll(); }

private:
    /// The panel tools, in the order of their turns.
    enum Tool : int { Lemon = 1, Knife, Coin, Nail, FirstWire, LastWire = 9, Bulbs };
    static constexpr int kLemons = 4;

    void create_PanelTool();
    void ViewStart();
    void WhichToolEffect() const;
    Sprite* tool(int number) const { return tools_.at(number - 1); }
    Sprite* slot() const { return slots_.at(lemon_ - 1); }

    void pickTool(Vec2 finger);
    void dropTool();
    void onCloseUpClosed(int closeUpTool);
    void onCloseUpSettled(int closeUpTool);
    void ResetAllTools();
    void showBulb(int bulb);
    void lightUp();

    Sprite* done_ = addSprite("CommonDoneButton.png", {855, 707}, {.z = 100, .visible = false});
    std::array<Sprite*, kLemons> slots_{};
    std::array<Sprite*, 5> wires_{};
    Sprite* light_ = nullptr;
    Sprite* glow_ = nullptr;
    Sprite* ring_ = nullptr;
    std::array<Sprite*, 10> tools_{};
    std::optional<FadingChoices> bulbs_;
    std::optional<LemonCloseUp> closeUp_;

    int step_ = Lemon;
    int lemon_ = 1;
    int lemonPicture_ = 1;
    int bulb_ = 1;
    bool holding_ = false;
    bool litBefore_ = false;
};

} // namespace game
