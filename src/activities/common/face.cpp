/*
 * Shows moods by swapping the picture of one sprite, and queues the way back to normal on that
 * same sprite.
 */
#include "activities/common/face.h"

namespace game {

Mood randomMood() {
    // The draw less one is the enum's value: 1 gives Normal, 5 gives BigSmile.
    return static_cast<Mood>(randomInt(1, 5) - 1);
}

Face::Face(Node& parent, Vec2 position, const Pictures& pictures, int child)
    : pictures_(pictures), child_(child), sprite_(parent.addSprite(pictureOf(Mood::Normal), position)) {}

void Face::set(Mood mood) const {
    sprite_->setPicture(pictureOf(mood));
}

void Face::Expression(Mood mood) const {
    set(mood);
    if (mood != Mood::Normal) {
        const Seconds hold = mood == Mood::Sad || mood == Mood::Scared ? 2 : 3;
        sprite_->run(sequence(wait(hold), showPicture(pictureOf(Mood::Normal))));
    }
}

} // namespace game
