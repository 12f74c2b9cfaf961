#pragma once

#include "screens/screen_layer.h"
#include "screens/setting_panel.h"

namespace game {

/// Levels 10 and 11 open on a room with two big doors, one for each activity of the level. The hub is no level of its
/// own: it remembers which door was taken, so that the activity's end can lead back here or play it again.
class SubHub : public ScreenLayer, public VideoUnlockTarget {
public:
    void onTouchesBegan(const Touch& touch) override;
    /// No door is ever locked; a video watched here is only noted.
    void UnlockVideoItems() override { state.IsSubViewVideoWatch = true; }

protected:
    struct Doors {
        const char* icons; ///< a name pattern with a "%d" for the door
        std::array<Screen, 2> activities;
        bool GameState::*startedHere;
    };

    explicit SubHub(const Doors& doors);

private:
    void goHome();
    void enter(std::size_t door);

    Doors doors_;
    SettingPanel* settings_ = add<SettingPanel>();
    Sprite* background_ = addSprite("Food_LS_BG.png", kCentre); ///< also the busy lock
    Sprite* home_ = nullptr;
    std::array<Sprite*, 2> icons_{};
};

/// Level 10: the burger kitchen or the popcorn kitchen.
class LevelScreen_FoodView final : public SubHub {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<LevelScreen_FoodView>(); }
    LevelScreen_FoodView();
};

/// Level 11: the lemon battery or the lava glass.
class LevelScreen_ScienceView final : public SubHub {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<LevelScreen_ScienceView>(); }
    LevelScreen_ScienceView();
};

} // namespace game
