/*
 * Moves one item at a time from its home to its place, driven by press, drag and release. Items,
 * homes and places are parallel lists, so carried_, an index into them, is the whole state of a
 * drag. A drag ends either in putAway or in release, and the rings come back unless everything is
 * tidy.
 */
#include "activities/school/classroom/tidying.h"

#include <algorithm>

namespace game {
namespace {

constexpr Vec2 kLift{0, 55};

Action greyPulse() {
    return forever(tintTo(0.5, {130, 130, 130}), tintTo(0.5, {70, 70, 70}));
}

} // namespace

Tidying::Tidying(Activity& activity, Setup setup) : activity_(activity), setup_(std::move(setup)) {
    for (Sprite* place : setup_.places) {
        place->hide();
        place->run(greyPulse());
    }
}

void Tidying::open() {
    for (Sprite* item : setup_.items) {
        makeAvailable(item);
    }
    setup_.rings.showOn(setup_.items, 1);
}

void Tidying::press(Vec2 finger) {
    if (carried_) {
        return;
    }
    carried_ = firstPickable(setup_.items, finger);
    if (carried_) {
        audio().play("common put.mp3");
        setup_.places[*carried_]->show();
        setup_.rings.Hide_Round_Indication();
    }
}

void Tidying::drag(Vec2 finger) {
    if (!carried_) {
        return;
    }
    Sprite* item = setup_.items[*carried_];
    item->setPosition(finger + kLift);
    if (item->meets(setup_.places[*carried_])) {
        // carried_ is emptied before the item is put away, so the release that follows finds
        // nothing in the hand and does not send the item home.
        putAway(*std::exchange(carried_, std::nullopt));
    }
}

void Tidying::release() {
    if (const auto item = std::exchange(carried_, std::nullopt)) {
        setup_.places[*item]->hide();
        setup_.items[*item]->setPosition(setup_.homes[*item]);
        setup_.rings.showOn(setup_.items);
    }
}

void Tidying::putAway(std::size_t item) {
    setup_.items[item]->setScale(0);
    park(setup_.items[item]);
    Sprite* place = setup_.places[item];
    stopBeckoning(place);
    // The pulse has to end before the white is set, or it would tint the place grey again.
    place->setTint({255, 255, 255});
    place->run(swell(0.3, 0.3, 1.2));
    activity_.praiseAt(place->position());
    if (tidy()) {
        setup_.onTidy();
    } else {
        setup_.rings.showOn(setup_.items);
    }
}

bool Tidying::tidy() const {
    return std::ranges::all_of(setup_.items, isParked);
}

} // namespace game
