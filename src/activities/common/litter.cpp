/*
 * Carries one piece at a time through press, drag and release. carried_ is the index of the piece
 * in hand and is empty otherwise, while inFlight_ refuses a new pick until a toss or a flight home
 * is over. A piece is dropped during the drag, as soon as it meets the arrow, so a release with a
 * piece still in hand is a miss.
 */
#include "activities/common/litter.h"

namespace game {
namespace {

constexpr int kCarriedZ = 15;
constexpr int kPutDownZ = 2;

} // namespace

void Litter::press(Vec2 finger) {
    carried_ = inFlight_ ? std::nullopt : firstPickable(setup_.pieces, finger);
    if (!carried_) {
        return;
    }
    audio().play("common put.mp3");
    setup_.rings.Hide_Round_Indication();
    activity_.settings()->HideSettingPanel();
    setup_.arrow->setOpacity(255);
    Sprite* piece = setup_.pieces[*carried_];
    piece->stopActions(); // it may be caught while it is still falling into the room
    piece->setPosition(finger + Vec2{0, setup_.pickLift});
    piece->setZ(kCarriedZ);
}

void Litter::drag(Vec2 finger) {
    if (!carried_) {
        return;
    }
    Sprite* piece = setup_.pieces[*carried_];
    piece->setPosition(finger + Vec2{0, setup_.dragLift});
    if (piece->meets(setup_.arrow)) {
        inFlight_ = true;
        setup_.arrow->setOpacity(0);
        // Parking marks the piece as cleared, so invite() gives it no more rings.
        park(piece);
        // The same index picks the piece here and its picture in the bin, so both lists need the
        // same order. carried_ is emptied first, and later drags or a release of this touch do
        // nothing.
        setup_.dustbin.swallow(*std::exchange(carried_, std::nullopt), [this] {
            inFlight_ = false;
            setup_.dustbin.full() ? setup_.onCleared() : invite();
        });
    }
}

void Litter::release() {
    if (!carried_) {
        return;
    }
    Sprite* piece = setup_.pieces[*carried_];
    const Vec2 home = setup_.homes[*std::exchange(carried_, std::nullopt)];
    const auto putDown = [this, piece, home] {
        inFlight_ = false;
        piece->setPosition(home);
        piece->setZ(kPutDownZ);
        invite();
    };
    setup_.arrow->setOpacity(0);
    if (setup_.onMiss == OnMiss::FliesHome) {
        // Only the flight takes time and has to block a new pick; a snap home is over at once.
        inFlight_ = true;
        activity_.settings()->ShowSettingPanel();
        piece->run(sequence(moveTo(0.5, home), call(putDown)));
    } else {
        audio().play("Tool Entry & Exit 1.mp3");
        putDown();
    }
}

void Litter::invite() {
    for (std::size_t i = 0; i < setup_.pieces.size(); ++i) {
        if (!isParked(setup_.pieces[i])) {
            setup_.rings.Show_Round_Indication(i, setup_.homes[i]);
        }
    }
}

} // namespace game
