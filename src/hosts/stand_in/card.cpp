/*
 * Lays a picture with one button over the game and reports back through a callback when a tap on
 * the button or a released key closes it.
 */
#include "hosts/stand_in/card.h"

namespace game {
namespace {

constexpr Color kInk{74, 44, 58};
constexpr double kWidestLine = 600;

void addLine(Card& card, std::string_view text, double y, int pointSize) {
    auto* line = card.add<Label>(text, "ARLRDBD.TTF", pointSize);
    // Text wider than 600 shrinks to fit, so a width of 800 gives 600 / 800 = 0.75. A width of 400
    // gives 600 / 600 = 1, so short text isn't enlarged.
    line->arrange({kCentre.x, y}, {.scale = kWidestLine / std::max(kWidestLine, line->size().x)});
    line->setTint(kInk);
}

} // namespace

Card::Card(std::string_view picture, std::string_view button, Vec2 buttonPosition, std::function<void()> onClosed)
    : button_(addSprite(button, buttonPosition, {.z = 1})), onClosed_(std::move(onClosed)) {
    arrange({}, {.z = 1});
    setScale({0.8, 1});
    addSprite(picture, kCentre);
    director().input().touchEnded();
}

void Card::onTouchesBegan(const Touch& touch) {
    if (button_->holds(touch.point)) {
        close();
    }
}

void Card::close() {
    removeFromParent();
    onClosed_();
}

void showMessageCard(std::string_view firstLine, std::string_view secondLine) {
    auto* card = director().overlay().add<Card>("Host_Message.png", "CommonDoneButton.png", Vec2{512, 268}, [] {});
    // Without a second line the first one moves down from 440 to 410.
    addLine(*card, firstLine, secondLine.empty() ? 410 : 440, 36);
    addLine(*card, secondLine, 380, 26);
}

} // namespace game
