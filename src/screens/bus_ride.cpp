// Level 5: the school bus takes the child from home, picks up the other three children on its way up the map and
// parks at the school. A tap on the ring at the gate opens it, and the four children march in to the classroom.

#include "app/ad_network.h"
#include "app/native_bridge.h"
#include "screens/level_screen.h"

namespace game {
namespace {

constexpr Vec2 kBusStart{1342, 978};
constexpr Vec2 kBusParking{84, 4401};
// This equals the start of the ride plus the scrolls of all legs, -800 - 3300 = -4100. A change to
// a leg's scroll has to be matched here, or a reloaded map shows the parked bus at another height
// than the ride did.
constexpr Vec2 kArrivedScroll{0, -4100};
constexpr Vec2 kPathToTheBus{862, 1185};
constexpr Vec2 kReadyForTheBus{736, 1108};
constexpr double kRideStartScroll = -800;
constexpr Vec2 kBusStep{26, 4368};
constexpr Vec2 kOffTheStep{16, 4348};
constexpr Vec2 kSchoolPath{573, 4846};
constexpr Vec2 kClassroomDoor{735, 4910};

// Spots and line-up places are indexed by sprite number minus one.
constexpr std::array<Vec2, kChildCount> kParkingSpots{{{162, 4299}, {107, 4269}, {68, 4244}, {12, 4211}}};
constexpr std::array<Vec2, kChildCount> kGateLineUp{{{365, 4373}, {439, 4379}, {525, 4371}, {620, 4364}}};

/// Which way the bus shows itself once it has arrived somewhere.
enum class Turn {
    None,
    AllRight,
    AllLeft,
    // The two Body values leave the door and wheels as they are; those are set when the next leg
    // starts, from the turnsNext of the leg just ended.
    BodyRight,
    BodyLeft,
};

// One stretch of the road, driven in a second. What happens at its end is decided by the turn
// first and then by boarding, where 0 means that the bus drives straight on.
struct Leg {
    double scroll; ///< raw, added to the scroll as the bus drives
    Vec2 target;
    int boarding = 0; ///< the child who gets on here
    Turn turn = Turn::None;
    bool turnsNext = false; ///< the next leg starts facing right
};

constexpr std::array<Leg, 10> kLegs{{
    {0, {926, 1225}, 1},
    {-500, {375, 1598}, 2},
    {-100, {180, 1772}, 0, Turn::AllRight, true},
    {-100, {452, 1985}, 3},
    {-100, {822, 2210}, 0, Turn::AllLeft},
    {-300, {576, 2378}, 4},
    {-400, {199, 2666}, 0, Turn::BodyRight, true},
    {-400, {822, 3085}, 0, Turn::BodyLeft},
    {-400, {154, 3523}, 0, Turn::BodyRight, true},
    {-1000, {847, 3975}, 0, Turn::AllLeft},
}};
constexpr std::size_t kLastLeg = kLegs.size() - 1;
/// The legs on which the road takes the bus round the second and the third house.
constexpr std::size_t kPastSecondHouse = 2;
constexpr std::size_t kPastThirdHouse = 4;
// The bus needs one second for the last leg and one more to park, so the map goes on gliding for
// about two seconds after it stands.
constexpr Seconds kLastLegScrollTime = 4;

const char* body(bool right) {
    return right ? "LS_Bus_Right_1.png" : "LS_Bus_Left_1.png";
}

const char* door(bool right) {
    return right ? "LS_Bus_Right_3.png" : "LS_Bus_Left_3.png";
}

const char* wheels(bool right) {
    return right ? "LS_Bus_Right_Wheel.png" : "LS_Bus_Left_Wheel.png";
}

} // namespace

void LevelScreen::addBus() {
    bus_.body = scroll_->addSprite(body(false), kBusStart);
    // Door and wheels are children of the body, so moving or restacking the body carries them
    // along.
    bus_.door = bus_.body->addSprite(door(false), {152, 134});
    bus_.wheels = bus_.body->addSprite(wheels(false), {150, 130});
}

void LevelScreen::startBusRide() {
    open(kFirstSchoolLevel);
    Sprite* player = children_.front();
    player->run(walkingAs(state.WhichCharacter, "Char%d_BackSide_Anim_%d.png"));
    CallBusAnimation();
    player->setFlippedX(true);
    player->setPicture(numbered("Char%d_BackSide_Anim_3.png", state.WhichCharacter));
    player->setPosition(kReadyForTheBus);
    // The bus drives for one second and waits one more before it hides the child, which matches
    // this walk of two seconds. Stopping the actions also ends the walking loop started above.
    player->run(sequence(moveTo(2, kPathToTheBus), call([player] { player->stopActions(); })));
    scroll_->run(wait(3));
    // The first leg has a scroll of 0 and starts no scroll movement, so nothing competes with this
    // position.
    scroll_->setPosition({0, kRideStartScroll});
}

// Door and wheels turn on each call, the body only on request, because the end of a leg may
// already have turned it.
void LevelScreen::faceBus(bool right, bool withBody) {
    if (withBody) {
        bus_.body->setPicture(body(right));
    }
    bus_.door->setPicture(door(right));
    bus_.wheels->setPicture(wheels(right));
}

// Starts the next leg. It and endLeg call each other, directly or by way of stopToBoard, until the
// last leg leads to the parking place. busy_ stays set for the whole chain and is released once
// the children have got off.
void LevelScreen::CallBusAnimation() {
    busy_ = true;
    // The turn left by the previous leg is used up here, so it holds for one leg only. Leg 2 sets
    // it, for example, and leg 3 then starts with door and wheels to the right.
    faceBus(std::exchange(turn_, false), false);
    bus_.wheels->run(forever(wait(0.1), appear(), wait(0.1), vanish()));
    bus_.body->setZ(0);
    const std::size_t number = leg_++;
    const Leg& leg = kLegs.at(number);
    turn_ = leg.turnsNext;
    if (number == kPastSecondHouse) {
        // The house at 2 covers the bus at 1, so the bus passes behind it. The next leg puts the
        // bus back to 0.
        building(2).picture->setZ(2);
        bus_.body->setZ(1);
    } else if (number == kPastThirdHouse) {
        // The leg before ended with a boarding and passed on no turn, yet the bus still drives
        // right, from x 452 to 822. The door and wheels, just set to the left, are therefore
        // turned again.
        faceBus(true, false);
    }
    if (leg.scroll != 0) {
        const Seconds scrollTime = number == kLastLeg ? kLastLegScrollTime : 1;
        scroll_->run(moveTo(scrollTime, {0, scroll_->y() + leg.scroll}));
    }
    bus_.body->run(sequence(moveTo(1, leg.target), call([this, number] { endLeg(number); })));
}

void LevelScreen::endLeg(std::size_t number) {
    const Leg& leg = kLegs.at(number);
    if (number == kPastThirdHouse) {
        building(3).picture->setZ(2);
        busStopBoard_->setZ(2);
    }
    switch (leg.turn) {
    case Turn::AllRight: faceBus(true, true); break;
    case Turn::AllLeft: faceBus(false, true); break;
    case Turn::BodyRight: bus_.body->setPicture(body(true)); break;
    case Turn::BodyLeft: bus_.body->setPicture(body(false)); break;
    case Turn::None: break;
    }
    // The turn above has been made by now, so the bus already faces left as it rolls to its
    // parking place.
    if (number == kLastLeg) {
        bus_.body->run(sequence(moveTo(1, kBusParking), call([this] {
                                    bus_.wheels->stopActions();
                                    ParkingCharacterPos();
                                })));
    } else if (leg.boarding > 0) {
        bus_.body->run(stopToBoard(leg.boarding, number == 0));
    } else {
        CallBusAnimation();
    }
}

/// The bus stands for two seconds while a child gets on. At home the door opens for the player's child.
Action LevelScreen::stopToBoard(int child, bool opensDoor) {
    // This ends the endless blinking of the wheels; CallBusAnimation starts it again when the bus
    // leaves.
    bus_.wheels->stopActions();
    if (opensDoor) {
        bus_.door->hide();
    }
    return sequence(wait(1), call([this, child, opensDoor] {
                        children_.at(child - 1)->hide();
                        if (opensDoor) {
                            bus_.door->show();
                        }
                    }),
                    wait(1), call([this] { CallBusAnimation(); }));
}

// Lets the four children off one by one. From here on sprite n shows child n, whereas during the
// ride the first sprite stood for the player's child.
void LevelScreen::ParkingCharacterPos() {
    // Saved before the children get off, so a map opened again from here shows the arrived bus
    // instead of repeating the ride.
    NativeBridge::SetUserDefaultBool(keys::kBusHasParked, true);
    bus_.body->setZ(0);
    bus_.door->hide();
    for (int n = 1; n <= kChildCount; ++n) {
        Sprite* child = children_.at(n - 1);
        child->setPicture(numbered("Char%d_FrontSide_Anim_3.png", n == state.WhichCharacter ? 1 : n));
        child->setPosition(kBusStep);
        child->hide();
        child->setZ(1);
        child->run(walkingAs(n, "Char%d_FrontSide_Anim_%d.png"));
        // Child n waits n seconds and walks for 1.2, so the fourth is in place after 5.2 seconds,
        // before the ring appears at 6. More children or longer walks need a later ring.
        child->run(
            sequence(wait(n), appear(), moveTo(0.2, kOffTheStep), moveTo(1, kParkingSpots.at(n - 1)), call([child, n] {
                         child->stopActions();
                         child->setPicture(numbered("Char%d_FrontSide_Anim_3.png", n));
                     })));
    }
    playerOnFirstSprite_ = false;
    bus_.body->run(after(6, [this] {
        busy_ = false;
        gateRing_->show();
    }));
}

void LevelScreen::showArrivedBus() {
    scroll_->setPosition(kArrivedScroll);
    bus_.body->setPosition(kBusParking);
    // With the gate open the children have already gone in, so only the first sprite remains, and
    // showProgress then decides where it stands.
    if (NativeBridge::GetUserDefaultBool(keys::kGateIsOpen)) {
        for (Sprite* child : children_) {
            child->hide();
        }
        children_.front()->show();
        children_.front()->setScale(1);
        return;
    }
    gateRing_->show();
    // childOn depends on this flag and has to agree with the pictures set below.
    playerOnFirstSprite_ = false;
    for (int n = 1; n <= kChildCount; ++n) {
        Sprite* child = children_.at(n - 1);
        child->stopActions();
        child->show();
        child->setPosition(kParkingSpots.at(n - 1));
        child->setPicture(numbered("Char%d_FrontSide_Anim_3.png", n));
    }
}

// Returns true when the tap was used up, which keeps onTouchesBegan from also trying the home
// button.
bool LevelScreen::tapGate(Vec2 point) {
    if (!gateRing_->visible() || !gateRing_->holds(point)) {
        return false;
    }
    scroll_->run(moveTo(4, {0, scroll_->y() - 300}));
    // Nothing on this path clears the lock again, because the walk ends by leaving the screen.
    busy_ = true;
    NativeBridge::SetUserDefaultBool(keys::kGateIsOpen, true);
    gateRing_->hide();
    audio().play("common tap.mp3");
    // The twelve seconds start with the march, after the gate's animation, and last as long as the
    // slowest child needs.
    gate_->run(sequence(animate("LS_Gate_Anim_%d.png", 1, 10, 0.1), call([this] { marchIntoSchool(); }),
                        after(12, [this] { enterSchool(); })));
    return true;
}

void LevelScreen::marchIntoSchool() {
    for (int n = 1; n <= kChildCount; ++n) {
        Sprite* child = children_.at(n - 1);
        child->run(walkingAs(childOn(n), "Char%d_BackSide_Anim_%d.png"));
        child->setFlippedX(true);
        child->setZ(5);
        // The wait of n * 0.5 spreads the children out. The fourth takes 4 + 2 + 4 + 2 = 12
        // seconds, the same as the delay in tapGate, so the two have to change together. Dropping
        // to 0 at the gate puts the children behind the school front, which lies at 2.
        child->run(sequence(moveTo(4, kGateLineUp.at(n - 1)), call([child] { child->setZ(0); }), wait(n * 0.5),
                            moveTo(4, kSchoolPath), together(moveTo(2, kClassroomDoor), scaleTo(1, 0.8)), call([child] {
                                child->stopActions();
                                child->hide();
                            })));
    }
}

void LevelScreen::enterSchool() {
    state.WhichLevel = kBusRide;
    NativeBridge::SetUserDefaultInt(keys::kLastEnteredLevel, kBusRide);
    // The last entered level is the bus ride, for which placeByLastEnteredLevel has no place of
    // its own. This flag makes it put the child at the classroom door instead.
    NativeBridge::SetUserDefaultBool(keys::kCameThroughGate, true);
    AdNetwork::getInstance()->showAdMobBannerAd();
    goTo(Screen::Classroom);
}

} // namespace game
