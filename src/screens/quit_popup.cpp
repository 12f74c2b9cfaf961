/*
 * Unfolds the question and lets the pressed button finish a short pulse before its result happens,
 * with further presses refused meanwhile. A no marks the popup closed and shrinks the board.
 */
#include "screens/quit_popup.h"

#include "app/native_bridge.h"

namespace game {
namespace {

void answer(Sprite* button, std::function<void()> result) {
    audio().play("click_btn.mp3");
    button->run(sequence(pulse(0.1, 0.9), call(std::move(result))));
}

} // namespace

QuitPopup::QuitPopup() {
    dimmer_->setScale(1.5);
    board_->addSprite("QuitPopup.png", kCentre);
    yes_ = board_->addSprite("QuitPopupBtn_1.png", {395, 300});
    no_ = board_->addSprite("QuitPopupBtn_2.png", {630, 300});
    board_->setScale(0);
    board_->run(sequence(wait(0.2), easeElasticInOut(scaleTo(0.2, 1))));
}

bool QuitPopup::press(Vec2 world) {
    // The buttons are children of the board, so the finger is converted to the board's space.
    const Vec2 finger = board_->fromWorld(world);
    if (yes_->busy() || no_->busy()) {
        return false; // an answer is on its way
    }
    if (yes_->holds(finger)) {
        answer(yes_, [] { NativeBridge::getInstance()->QuitGame(); });
    } else if (no_->holds(finger)) {
        answer(no_, [this] { close(); });
    } else {
        return false;
    }
    return true;
}

void QuitPopup::close() {
    open_ = false;
    board_->run(easeElasticInOut(scaleTo(0.3, 0)));
    // The wait equals the board's shrinking time, so the dimming goes last.
    dimmer_->run(sequence(wait(0.3), removeSelf()));
}

} // namespace game
