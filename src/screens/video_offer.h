#pragma once

#include "app/game.h"

namespace game {

/// An activity with items that a rewarded video unlocks.
class VideoUnlockTarget {
public:
    virtual ~VideoUnlockTarget() = default;

    /// Makes every locked item available for the rest of the visit.
    virtual void UnlockVideoItems() = 0;
};

/// The popup that offers a rewarded video. It slides down, waits for a no or for a video watched to its end, then
/// slides away and removes itself.
class VideoOffer : public Layer {
public:
    explicit VideoOffer(std::function<void()> onReward);

    /// The settings overlay passes its touches on, so that freezing it freezes the offer too.
    void press(Vec2 world);

private:
    void accept();
    void decline();
    void pollForReward();
    void close(Action accompaniment);

    std::function<void()> onReward_;
    Sprite* dimmer_ = addSprite("transparentblack.png", kCentre, {.visible = false});
    Sprite* board_ = addSprite("video_popup.png", kCentre);
    Sprite* yes_ = addSprite("video_popupyes.png", {398, 290});
    Sprite* no_ = addSprite("video_popupno.png", {655, 290});
    bool closing_ = false;
};

} // namespace game
