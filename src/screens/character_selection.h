#pragma once

#include "screens/screen_layer.h"

namespace game {

/// The choice of a child: two arrows leaf through the four, and play takes the one on show.
class Character_Selection : public ScreenLayer {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<Character_Selection>(); }
    Character_Selection();

    void onTouchesBegan(const Touch& touch) override;

private:
    void addLettering();
    void addMedallion();
    void ViewStart();
    void revealChild();
    void leaf(Sprite* arrow, int direction);
    void confirm();

    int shown_ = 1;
    Sprite* background_ = nullptr; ///< also the busy lock
    Sprite* home_ = nullptr;
    Sprite* headline_ = nullptr;
    Sprite* namePlate_ = nullptr;
    Label* name_ = nullptr;
    Sprite* light_ = nullptr;
    Sprite* ring_ = nullptr;
    Sprite* child_ = nullptr;
    Sprite* eyelids_ = nullptr;
    Sprite* next_ = nullptr;
    Sprite* previous_ = nullptr;
    std::vector<Sprite*> stars_;
    Sprite* play_ = nullptr;
};

} // namespace game
