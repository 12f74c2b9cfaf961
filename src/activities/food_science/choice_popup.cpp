/*
 * Shows a board of numbered choices and turns a tap into a choice or a video offer. press() plays
 * the bounce from accept() on the tapped picture, then calls leave() and the callback. The
 * subclasses differ in when open_ falls: at the tap, which makes the first choice final, or at the
 * end of the bounce, which leaves room for another.
 */
#include "activities/food_science/choice_popup.h"

namespace game {

ChoicePopup::ChoicePopup(Activity& activity, Node* busyLock, const Layout& layout, const Look& closedItem)
    : layer_(activity.addLayer(layout.z)), backing_{layer_->addSprite("MV_Transprant_Image.png", kCentre,
                                                                      {.opacity = 0}),
                                                    layer_->addSprite(layout.board, layout.boardPosition,
                                                                      {.opacity = 0})},
      badges_(activity, busyLock) {
    int number = 0;
    for (const Vec2 place : layout.places) {
        items_.push_back(layer_->addSprite(numbered(layout.choices, ++number), place, closedItem));
    }
    // Badges follow in a second loop, so that items_[i] is the picture of choice i + 1. With four
    // places, 0 to 3 are pictures and 4 to 7 badges.
    for (const Vec2 place : layout.places) {
        // The free choice is recognised by its position, so no other place may share it.
        Sprite* badge = badges_.add(*layer_, place + layout.badgeOffset, place != layout.places.front());
        badge->setScale(closedItem.scale);
        badge->setOpacity(closedItem.opacity);
        items_.push_back(badge);
    }
}

void ChoicePopup::open() {
    open_ = true;
    enter();
}

std::optional<int> ChoicePopup::press(Vec2 finger, const OnClosing& onClosing) {
    // The video flag is read again on each round, so an offer that opens the video popup ends the
    // search.
    for (std::size_t i = 0; i < badges_.sprites().size() && !state.IsVideoPopUpOpn; ++i) {
        if (badges_.isLocked(i)) {
            badges_.offerVideo(i, finger);
        } else if (items_[i]->holds(finger)) {
            const int choice = static_cast<int>(i) + 1;
            audio().play("common tap.mp3");
            // The callback is captured by value, because the caller's reference may be gone when
            // the bounce ends.
            items_[i]->run(sequence(accept(), scaleTo(0.2, 1), call([this, onClosing, choice] {
                                        leave();
                                        if (onClosing) {
                                            onClosing(choice);
                                        }
                                    })));
            return choice;
        }
    }
    return std::nullopt;
}

void FadingChoices::leave() {
    open_ = false;
    fadeAllTo(0);
}

void FadingChoices::fadeAllTo(int opacity) {
    for (Node* part : layer_->children()) {
        part->run(fadeTo(0.3, opacity));
    }
}

void PoppingChoices::enter() {
    for (Sprite* part : backing_) {
        part->run(fadeTo(0.2, 255));
    }
    // The first picture waits 0.2 s, the next 0.3 s, and so on through the badges. The waits run
    // on the layer, where leave() can cancel them together.
    Seconds delay = 0.1;
    for (Sprite* item : items_) {
        layer_->run(
            sequence(wait(delay += 0.1), sound("Tool Entry & Exit 1.mp3"), call([item] { item->run(popIn(0.2)); })));
    }
}

Action PoppingChoices::accept() {
    open_ = false;
    return easeBackIn(scaleTo(0.3, 0.9));
}

void PoppingChoices::leave() {
    layer_->stopActions(); // after a quick choice, the last badges would pop in over the kitchen and stay
    audio().play("Tool Entry & Exit 1.mp3");
    for (Sprite* part : backing_) {
        part->run(fadeTo(0.5, 0));
    }
    for (Sprite* item : items_) {
        item->run(popOut(0.4));
    }
}

} // namespace game
