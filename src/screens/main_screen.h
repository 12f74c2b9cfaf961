#pragma once

#include "screens/quit_popup.h"
#include "screens/screen_layer.h"

namespace game {

/// The title screen: the children, the game's name and a row of buttons. It starts the music, and it is the only
/// screen that answers the back key.
class MainScreen : public ScreenLayer {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<MainScreen>(); }
    MainScreen();

    void onTouchesBegan(const Touch& touch) override;
    void onKeyReleased() override;

private:
    struct Button {
        Sprite* sprite;
        std::function<void()> act;
    };

    void addTitle();
    void addButtons();
    Sprite* addButton(const char* picture, Vec2 position, std::function<void()> act);
    void RandomEB();
    void ButtonEffect();
    void TitleEffect();
    static void LoadBgMusic();
    void QuitPoupCreate();
    bool quitPopupIsOpen() const { return quitPopup_ && quitPopup_->isOpen(); }

    Sprite* background_ = nullptr; ///< also the busy lock
    std::vector<Sprite*> eyelids_;
    std::vector<Sprite*> title_;
    std::vector<Button> buttons_;
    Sprite* sound_ = nullptr;
    Sprite* privacy_ = nullptr;
    QuitPopup* quitPopup_ = nullptr;
};

} // namespace game
