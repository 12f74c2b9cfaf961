#pragma once

#include "app/game.h"

namespace game {

/// Something that the host lays over the whole game, with one button that closes it. The game hears nothing meanwhile.
class Card : public Layer {
public:
    /// The button goes on top of whatever is added later.
    Card(std::string_view picture, std::string_view button, Vec2 buttonPosition, std::function<void()> onClosed);

    void close();

    bool isModal() const override { return true; }
    void onTouchesBegan(const Touch& touch) override;
    void onKeyReleased() override { close(); }

private:
    Sprite* button_;
    std::function<void()> onClosed_;
};

/// A card with a line or two of text and a tick.
void showMessageCard(std::string_view firstLine, std::string_view secondLine);

} // namespace game
