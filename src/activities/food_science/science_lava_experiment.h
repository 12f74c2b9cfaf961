#pragma once

#include "activities/common/kept_sound.h"
#include "activities/food_science/choice_popup.h"
#include "activities/food_science/science/laboratory.h"

namespace game {

/// Level 11, the second experiment: a glass of lava. The glass is set down, filled with eight scoops of sand, water,
/// dish liquid and soda, coloured from a popup, and the vinegar makes it well over in the colour chosen. Five of
/// the six colours wait behind a video.
class Science_Lava_Experiment final : public Laboratory, public VideoUnlockTarget {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<Science_Lava_Experiment>(); }
    Science_Lava_Experiment();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void UnlockVideoItems() override { colours_->unlockAll(); }

private:
    /// The panel tools, in the order of their turns.
    enum Tool : int { Glass = 1, Sand, Water, DishLiquid, Soda, Colour, Vinegar };
    /// What a tool pours, and how.
    struct Pour {
        Sprite* picture;
        double tilt;
        const char* sound;
        double turnBack;
    };

    void create_PanelTool();
    void viewStart();
    void ToolsEffect() const;
    Sprite* tool(int number) const { return tools_.at(number - 1); }
    Sprite* current() const { return tool(CurrentToolNo_); }
    Pour pourOf(int number) const;

    void pickTool(Vec2 finger);
    void scoopSand();
    void dropTool();
    void pour(const Pour& pour);
    Action pouring(int number) const;
    void dropScoop();
    void addScoop();
    void chooseColour(int colour);
    void dropBottle();
    void addDrops();
    void erupt();

    Sprite* glass_ = addSprite("Scie_Lava_Glass_Use.png", {505, 458}, {.visible = false});
    Sprite* sand_ = addSprite("Sci_Lava_Send_Anim_1.png", {484, 422}, {.visible = false});
    Sprite* sandFront_ = addSprite("Sci_Lava_Send_Anim_7.png", {484, 422}, {.z = 5, .visible = false});
    Sprite* lava_ = addSprite("Sci_Lava_Anim_1.png", {482, 424}, {.visible = false});
    Sprite* jug_ = addSprite("Scie_Lava_Watar_Jug_Use_1.png", {616, 618}, {.visible = false});
    Sprite* dishLiquid_ = addSprite("Scie_Lava_DishLiq_Anim_1.png", {588, 570}, {.visible = false});
    Sprite* soda_ = addSprite("Scie_Lava_Soda_Anim_1.png", {582, 600}, {.visible = false});
    Sprite* bottle_ = addSprite("Scie_Lava_Move_Bottol_Color_1.png", {785, 461}, {.opacity = 0});
    Sprite* shadow_ = bottle_->addSprite("Scie_Lava_Move_Bottol_Color_Shadow.png", {13, 99}, {.z = -1, .opacity = 0});
    Sprite* vinegar_ = addSprite("Scie_Lava_Vinegar_Anim_1.png", {599, 589}, {.visible = false});
    Sprite* ring_ = addTargetRing();
    std::array<Sprite*, 7> tools_{};
    Sprite* boxScoop_ = nullptr; ///< the scoop that rests in the sand box
    Sprite* scoop_ = nullptr;    ///< the scoop of sand that is carried to the glass
    std::optional<FadingChoices> colours_;
    KeptSound pourSound_;

    int CurrentToolNo_ = Glass;
    int SandScoopCount_ = 0;
    int SelectedColorNo_ = 0;
    Sprite* held_ = nullptr;
};

} // namespace game
