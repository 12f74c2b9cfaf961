#pragma once

#include "app/game.h"

namespace game {

/// The answer to a tap on a place of the map that leads nowhere yet. It waits above the window and slides down over
/// the map. Each slide ends at one of two fixed places, so taps while it moves cannot carry it astray.
class ComingSoonPopup : public Layer {
public:
    ComingSoonPopup();

    /// From the first slide in until the slide out has ended; the map under it is still meanwhile.
    bool isOpen() const { return stage_ != Stage::Parked; }
    /// Slides it in, when it is away.
    void PopupOpnClose();
    /// Slides it away, once per opening, when the OK button is under the finger.
    void press(Vec2 world);

private:
    enum class Stage { Parked, SlidingIn, Shown, SlidingOut };

    void slideTo(Vec2 place, Stage arriving);

    Sprite* ok_ = nullptr;
    Stage stage_ = Stage::Parked;
};

/// Asks the player to rate the game, after every third level finished, until the store page has once been opened.
class RatePopup : public Layer {
public:
    /// `lock` is a node of the map that no other motion uses; it keeps a button from acting twice in a second.
    explicit RatePopup(Node& lock);

    bool isOpen() const { return open_; }
    /// Opens it if it is due, on the map's arrival.
    void offerIfDue();
    void RatePopupOpn();
    void press(Vec2 world);

private:
    void rate();
    void later();
    void close(Seconds delay);

    Node& lock_;
    Sprite* backdrop_ = nullptr;
    std::vector<Sprite*> parts_; ///< the panel and its two buttons, which pop in and out in turn
    Sprite* rate_ = nullptr;
    Sprite* later_ = nullptr;
    bool open_ = false;
};

} // namespace game
