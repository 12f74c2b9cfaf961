#pragma once

#include "app/game.h"

namespace game {

/// Asks whether to leave the game, over a dimmed screen. A yes tells the host; a no folds the popup away for good.
class QuitPopup : public Layer {
public:
    QuitPopup();

    bool isOpen() const { return open_; }
    /// The screen beneath passes its touches on. Returns whether a button took this one.
    bool press(Vec2 world);

private:
    void close();

    Layer* dimmer_ = add<ColorLayer>(Color{10, 10, 10, 210});
    Layer* board_ = addLayer();
    Sprite* yes_;
    Sprite* no_;
    bool open_ = true;
};

} // namespace game
