/*
 * Builds the pointers that tell a child where to touch: rings, a drop arrow and a gesturing hand.
 * Rings and hand are made once, kept by pointer and reused, so each new showing first stops the
 * actions of the one before. Hiding stops the actions too, and the endless loops end there.
 */
#include "activities/common/hints.h"

namespace game {

Sprite* addHintRing(Node& parent, Vec2 position, int z, Seconds period) {
    Sprite* ring = parent.addSprite("round_Indicator.png", position, {.z = z, .visible = false});
    ring->run(spin(period));
    return ring;
}

Sprite* addDropArrow(Node& parent, Vec2 position, const Look& look) {
    Sprite* arrow = parent.addSprite("common_ArrowIndication.png", position, look);
    arrow->setFlippedY(true);
    return arrow;
}

Action dipAndRise() {
    // The second half undoes the first, in scale and in height, so the arrow does not drift
    // however long it bobs.
    return forever(together(scaleTo(0.5, 0.7), moveBy(0.5, {0, -30})), together(scaleTo(0.5, 1), moveBy(0.5, {0, 30})));
}

HintRings::HintRings(Node& parent, std::size_t count, int z, Style style) : rings_(count), style_(style) {
    for (Sprite*& ring : rings_) {
        ring = parent.addSprite("round_Indicator.png", ParkedPosition, {.z = z, .visible = false});
    }
}

void HintRings::Show_Round_Indication(std::size_t index, Vec2 position, Seconds delay) {
    // Even rings turn one way and odd ones the other, one full turn in 4.5 seconds.
    Action turn = rotateBy(4.5, index % 2 == 0 ? 360 : -360);
    if (style_ == Style::Winking) {
        turn = together(blink(0.5), std::move(turn));
    }
    Sprite* ring = rings_.at(index);
    ring->stopActions();
    ring->setPosition(position);
    ring->run(sequence(wait(delay), appear(), forever(std::move(turn))));
}

void HintRings::showOn(std::span<Sprite* const> items, Seconds delay) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The ring of a parked item is passed over, not hidden.
        if (!isParked(items[i])) {
            Show_Round_Indication(i, items[i]->position(), delay);
        }
    }
}

void HintRings::hide(std::size_t index) {
    // A ring may still be waiting out its delay, and would appear after it was hidden if its
    // actions went on.
    rings_.at(index)->stopActions();
    rings_.at(index)->hide();
}

void HintRings::Hide_Round_Indication() {
    for (std::size_t i = 0; i < rings_.size(); ++i) {
        hide(i);
    }
}

HintHand::HintHand(Node& parent, const Look& look)
    : hand_(parent.addSprite("Common_hand.png", ParkedPosition, look)), restingRotation_(look.rotation) {}

void HintHand::perform(Vec2 start, Action gesture) {
    // Sprite, start and rotation are copied into the closure, so it does not depend on the
    // HintHand object while the loop runs.
    const auto rewind = [hand = hand_, start, rotation = restingRotation_] {
        hand->setPosition(start);
        hand->setRotation(rotation);
    };
    // The loop rewinds only at the end of a round, so the first round needs its own rewind.
    rewind();
    hand_->show();
    hand_->stopActions();
    hand_->run(forever(std::move(gesture), call(rewind)));
}

void HintHand::dismiss() {
    hand_->stopActions();
    hand_->hide();
}

} // namespace game
