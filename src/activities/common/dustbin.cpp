/*
 * Takes a bin through its life with queued actions: it is built off to one side, moves in, shows
 * one hidden picture for each piece swallowed, and moves out again. The count goes up when a toss
 * begins, not when it ends. full() can therefore be true while the last piece is still in the air,
 * and onLanded marks the real end.
 */
#include "activities/common/dustbin.h"

namespace game {
namespace {

constexpr Vec2 kAboveTheMouth{100, 265};

} // namespace

// bin_ is placed with the help of wings_, so wings_ must stay declared before it.
Dustbin::Dustbin(Activity& activity, Vec2 rest, double wings, int z, const std::vector<Piece>& pieces)
    : activity_(activity), wings_(wings, 0), bin_(activity.addSprite("bedroom_dustbin.png", rest + wings_, {.z = z})) {
    bin_->addSprite("bedroom_dustbin_Back.png", bin_->middle(), {.z = -1});
    for (const Piece& piece : pieces) {
        inside_.push_back(bin_->addSprite(piece.picture, piece.slot, {.z = -1, .visible = false}));
    }
}

void Dustbin::slideIn(std::function<void()> onStart) {
    bin_->run(sequence(wait(1), sound("Tool Entry & Exit 1.mp3"), call(std::move(onStart)), moveBy(0.5, -wings_)));
}

void Dustbin::swallow(std::size_t piece, std::function<void()> onLanded) {
    audio().play("put in dust bin.mp3");
    if (++swallowed_ % 2 == 0) {
        activity_.Random_Vocal();
    }
    const auto land = [this] {
        activity_.successAt(bin_->position() + Vec2{0, 60});
        activity_.settings()->ShowSettingPanel();
    };
    Sprite* tossed = inside_.at(piece);
    // The slot is read here, while the sequence is being built and before placeAt has moved the
    // piece, so the last move ends in the right place.
    tossed->run(sequence(appear(), placeAt(kAboveTheMouth), together(hop(0.3, 50), rotateBy(0.3, 360)),
                         moveTo(0.3, tossed->position()), call(land), call(std::move(onLanded))));
}

void Dustbin::slideOut(std::function<void()> onStart) {
    bin_->run(sequence(wait(0.5), call(std::move(onStart)), easeBackIn(moveBy(0.5, wings_))));
}

} // namespace game
