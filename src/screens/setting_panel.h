#pragma once

#include "screens/video_offer.h"

namespace game {

/// The overlay that every activity carries: a gear in the top left corner that flies out a home button and a sound
/// button. It also brings the offer of a rewarded video.
class SettingPanel : public Layer {
public:
    SettingPanel();
    ~SettingPanel() override;

    void HideSettingPanel() { setButtonsVisible(false); }
    void ShowSettingPanel() { setButtonsVisible(true); }
    /// Freezes it for good, the video offer too.
    void TouchOff() { frozen_ = true; }
    /// A watched video unlocks the items of the panel's parent, if that is a `VideoUnlockTarget`.
    void OpenVideo();

    bool acceptsTouches() const override { return !frozen_; }
    void onTouchesBegan(const Touch& touch) override;

private:
    bool pressed(Sprite* button, Vec2 finger);
    void OpenSettingPanel();
    void CloseSettingPanel();
    void goHome();
    void toggleSound();
    void setButtonsVisible(bool shown);

    Node* busyLock_ = add<Node>();
    Sprite* gear_;
    Sprite* home_;
    Sprite* sound_;
    VideoOffer* offer_ = nullptr; ///< valid while `isVideoPopup` is set
    bool frozen_ = false;
};

} // namespace game
