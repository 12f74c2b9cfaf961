/*
 * Runs the children's entrance as a chain of touches and timed actions. A tap on the door starts
 * the walk-in, and when its time is up the standing children can be tapped. Each tap plays one
 * walk to a seat, where the walking sprite gives way to a sitting one and a desk one. The sprite
 * lists share one index per child, and the flags decide what a touch may do.
 */
#include "activities/school/classroom/pupils.h"

#include "activities/common/sprite_sets.h"

#include <algorithm>

namespace game {
namespace {

/// All four wait off screen to the right, at the door's side.
constexpr std::array<Vec2, kChildCount> kOutside{{{1300, 449}, {1300, 449}, {1300, 449}, {1300, 449}}};
constexpr Vec2 kDoor{945, 459};
constexpr std::array<Vec2, kChildCount> kStandingPlaces{{{462, 452}, {594, 456}, {516, 433}, {675, 434}}};
constexpr std::array<Vec2, kChildCount> kSeats{{{102, 341}, {348, 341}, {709, 333}, {927, 345}}};
/// Down the aisle, towards the front, on the way to any seat.
constexpr Vec2 kAisle{516, 333};
constexpr Vec2 kFront{519, 280};
// The last of the four children sets off after 4 seconds and walks for 3, so everyone is in place
// at 4 + 3 = 7.
constexpr Seconds kWalkIn = 7;

constexpr int kWalkerZ = 3;
constexpr int kSeatedZ = 5;
constexpr int kDeskZ = 6;
constexpr int kInFrontZ = 10;

Action trot() {
    return forever(hop(0.2, 7));
}

} // namespace

Pupils::Pupils(Activity& room, Setup setup)
    : setup_(std::move(setup)),
      walkers_(addNumbered(room, "SRC_Char_%d_1.png", kOutside, {.z = kWalkerZ, .opacity = kUnavailable})),
      seated_(addNumbered(room, "SRC_Char_%d_2.png", kSeats, {.z = kSeatedZ, .visible = false})),
      atDesks_(addNumbered(room, "SRC_Char_%d_3.png", kSeats, {.z = kDeskZ, .visible = false})) {}

void Pupils::armDoor() {
    doorArmed_ = true;
    setup_.rings.Show_Round_Indication(0, kDoor, 0.1);
}

void Pupils::press(Vec2 finger) {
    // Ring 0 serves both the door and the first child, so doorArmed_ tells which of them it stands
    // for. While one child is on the way, no other can be picked.
    if (doorArmed_ && setup_.rings[0]->holds(finger)) {
        openDoor();
    } else if (const auto child = onTheWay_ ? std::nullopt : firstPickable(walkers_, finger)) {
        sendToSeat(*child);
    }
}

void Pupils::openDoor() {
    audio().play("fridge_Door.mp3");
    setup_.rings.Hide_Round_Indication();
    doorArmed_ = false;
    setup_.background->setPicture("SRC_BG_2.png");
    walkIn();
}

void Pupils::walkIn() {
    setup_.sound.loop("Idle_Entry_Walk.mp3");
    walkInTouch_ = true;
    for (std::size_t child = 0; child < walkers_.size(); ++child) {
        Sprite* walker = walkers_[child];
        walker->run(trot());
        // The trot repeats forever beside the walk, so it has to be stopped by hand once the child
        // arrives.
        walker->run(sequence(wait(static_cast<double>(child + 1)), moveTo(3, kStandingPlaces.at(child)),
                             call([walker] { walker->stopActions(); })));
    }
    setup_.background->run(after(kWalkIn, [this] {
        setup_.sound.stop();
        for (Sprite* walker : walkers_) {
            makeAvailable(walker);
        }
        inviteTaps();
    }));
}

void Pupils::sendToSeat(std::size_t child) {
    setup_.rings.Hide_Round_Indication();
    onTheWay_ = true;
    audio().play("common put.mp3");
    Sprite* walker = walkers_[child];
    markUsed(walker);
    walker->setZ(kWalkerZ);
    setup_.background->run(after(0.2, [this] { setup_.sound.loop("Idle_Entry_Walk.mp3"); }));
    walker->run(trot());
    // The walk takes 1 + 0.5 + 1 = 2.5 seconds. At z 3 the child passes behind the seated children
    // and the desks, and from the end of the aisle on, at z 10, in front of them.
    walker->run(sequence(together(moveTo(1, kAisle), scaleTo(1, 1.2)), call([walker] { walker->setZ(kInFrontZ); }),
                         together(moveTo(0.5, kFront), scaleTo(0.5, 1.3)), moveTo(1, kSeats.at(child)),
                         call([this, child] { sitDown(child); })));
}

void Pupils::sitDown(std::size_t child) {
    setup_.sound.stop();
    walkers_[child]->hide();
    walkers_[child]->stopActions();
    seated_[child]->show();
    atDesks_[child]->show();
    onTheWay_ = false;
    inviteTaps();
    // Holds only when the last child sits down, since the seated sprites start hidden and are
    // shown one by one here.
    if (std::ranges::all_of(seated_, &Sprite::visible)) {
        setup_.onSeated();
    }
}

void Pupils::inviteTaps() const {
    for (std::size_t child = 0; child < walkers_.size(); ++child) {
        if (walkers_[child]->visible()) {
            setup_.rings.Show_Round_Indication(child, walkers_[child]->position());
        }
    }
}

} // namespace game
