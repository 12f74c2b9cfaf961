/*
 * Builds the scrolling level map and turns touches on it into levels. The constructor lays out the
 * sprites first, because showProgress then works on them to set open rooms, open buildings, the
 * child's place and the bus from the saved game. A touch is split over three handlers: its start
 * serves popups, gate and home button, its movement scrolls, and its end enters a level if the
 * finger hardly moved. busy_ and actions running on the scroll layer lock the map meanwhile. The
 * level number is stored before Redirect, which acts on it.
 */
#include "screens/level_screen.h"

#include "app/ad_network.h"
#include "app/native_bridge.h"
#include "engine/nearby_pictures.h"

namespace game {
namespace {

constexpr double kMapSqueeze = 0.75;
constexpr int kTileCount = 11;
constexpr double kTop = -300;     ///< the scroll at the home
constexpr double kBottom = -7600; ///< the scroll at the coming-soon boards
// A finger lifted less than this far from where it came down counts as a tap; from 10 on it was a
// drag.
constexpr double kTapReach = 10;
constexpr int kLockZ = 50;
constexpr int kDrawingRoom = 8;
constexpr Seconds kWalkFrame = 0.3;

/// The centre of building k at k - 1: the home, the other children's four houses, and the six school buildings.
constexpr std::array<Vec2, kLastLevel> kBuildings{{
    {423, 751},
    {811, 1896},
    {238, 2186},
    {872, 2707},
    {126, 3065},
    {750, 4986},
    {228, 5378},
    {866, 5714},
    {237, 6083},
    {900, 6492},
    {269, 6880},
}};

// Found by level minus kFirstSchoolLevel, so the classroom is entry 0. The scroll brings that door
// into view.
struct SchoolDoor {
    Vec2 place; ///< where the player's child stands at the building
    double scroll;
};

/// By level, from the classroom on.
constexpr std::array<SchoolDoor, kLastLevel - kFirstSchoolLevel + 1> kDoors{{
    {{588, 4872}, -4500},
    {{415, 5231}, -5000},
    {{629, 5557}, -5211},
    {{457, 5924}, -5665},
    {{576, 6277}, -6067},
    {{523, 6752}, -6384},
}};

// The first two are sprite centres on the map; the third is where the player's child stands when
// the room is the current one.
struct HomeRoom {
    Vec2 hitBox;
    Vec2 overlay;
    Vec2 child;
};

/// The bathroom, the bedroom, the room for the school bag and the dressing room.
constexpr std::array<HomeRoom, 4> kRooms{{
    {{685, 827}, {678, 851}, {664, 812}},
    {{405, 593}, {394, 621}, {391, 601}},
    {{128, 790}, {119, 776}, {158, 778}},
    {{417, 1028}, {425, 1081}, {430, 1029}},
}};

/// The player's start on the pavement, and the three bus stops.
constexpr std::array<Vec2, kChildCount> kChildStarts{{{1149, 451}, {668, 1752}, {324, 2055}, {755, 2518}}};
constexpr Vec2 kFrontDoor{809, 663};
constexpr Vec2 kReadyForTheBus{736, 1108};

int storyLevel() {
    return NativeBridge::GetUserDefaultInt(keys::kStoryLevel);
}

// Only a stored 1 opens a level; other values leave it closed.
bool isOpenByKey(int level) {
    return NativeBridge::GetUserDefaultInt(keys::levelIsOpen(level)) == 1;
}

// Frames 1 and 2 belong to the walking loop. Frame 3, the default, is the one for standing still.
std::string frontPicture(int child, int frame = 3) {
    return numbered("Char%d_FrontSide_Anim_%d.png", child, frame);
}

} // namespace

// Changes pictures only, one round in 0.6 seconds, and never ends by itself. The movement is run
// beside it, and whoever starts the loop has to call stopActions on arrival. The format takes the
// child first and the frame second.
Action LevelScreen::walkingAs(int child, const char* frames) {
    return forever(showPicture(numbered(frames, child, 1)), wait(kWalkFrame), showPicture(numbered(frames, child, 2)),
                   wait(kWalkFrame));
}

LevelScreen::LevelScreen() : ScreenLayer(kMapSqueeze) {
    // These are shared with other screens, so they are cleared each time the map is built.
    state.IsWellDone = false;
    state.IsSublevelScienceView = false;
    state.IsSubLevelFoodView = false;
    state.IsSubViewVideoWatch = false;

    home_ =
        addSprite("Setting_Home.png", withInsets({58, 716}, kToLeftEdge) + Vec2{0, 2.6 * state.I5_Height}, {.z = 5});
    scroll_ = addLayer();
    scroll_->setPosition({0, kTop});

    addTiles();
    addParkTreesAndLake();
    addBuildings();
    addRooms();
    scroll_->addSprite("LS_School_Front.png", {717, 4753}, {.z = 2});
    addSchoolProps();
    addDarkOverlays();
    addBoardsAndGate();
    addBus();
    addChildren();

    showProgress();
    assets().forgetTextures();
    // Eleven windows of pictures would stay in memory once the map had been scrolled from end to end.
    schedule("nearby pictures", 0, [this] { keepPicturesNear(*scroll_, director().winSize().y); });

    comingSoon_ = add<ComingSoonPopup>();
    comingSoon_->setZ(1000);
    rate_ = add<RatePopup>(*tiles_.front());
    rate_->setZ(10);
    rate_->offerIfDue();
}

void LevelScreen::addTiles() {
    const Size window = director().winSize();
    for (int i = 1; i <= kTileCount; ++i) {
        // In a window 768 high the first tile is centred at 384 and the second at 1152, so the
        // tiles join without a gap.
        const double y = std::trunc(window.y / 2) + (i - 1) * window.y;
        tiles_.push_back(scroll_->addSprite(numbered("LS_Background_%d.png", i), {window.x / 2, y}));
    }
}

void LevelScreen::addBuildings() {
    for (int k = 1; k <= kLastLevel; ++k) {
        const Vec2 centre = kBuildings.at(k - 1);
        // Four sprites share one centre: the picture, a transparent lock that serves as the tap
        // area, and the shade and padlock that open() hides. A tap therefore has to hit the area
        // of the lock, not just the building.
        buildings_.push_back({
            scroll_->addSprite(numbered("LS_Home_%d.png", k), centre),
            scroll_->addSprite("Lvl_Lock_1.png", centre, {.z = 10, .opacity = 0}),
            scroll_->addSprite("Lvl_Lock_Transprant.png", centre, {.z = kLockZ}),
            scroll_->addSprite("Lvl_Lock_1.png", centre, {.z = kLockZ}),
        });
    }
    for (int k = 1; k < kFirstSchoolLevel; ++k) {
        if (k > 1) {
            markUsed(building(k).picture);
        }
        open(k);
    }
    building(kDrawingRoom).picture->setZ(2);
    // Once the whole game has been completed, this opens everything, whatever the keys of the
    // single levels say.
    if (NativeBridge::GetUserDefaultBool(keys::kAllLevelsComplete)) {
        for (int k = 1; k <= kLastLevel; ++k) {
            open(k);
        }
    }
}

void LevelScreen::addRooms() {
    for (const HomeRoom& room : kRooms) {
        // The overlay stays null until addDarkOverlays fills it in. That has to happen before
        // showProgress or tapRoom, which both use it unchecked.
        rooms_.push_back({scroll_->addSprite("Lvl_Lock_1.png", room.hitBox, {.z = 10, .opacity = 0}), nullptr});
    }
}

void LevelScreen::addDarkOverlays() {
    for (int n = 1; n <= 4; ++n) {
        rooms_.at(n - 1).overlay =
            scroll_->addSprite(numbered("LS_Home_1_DarkPart_%d.png", n), kRooms.at(n - 1).overlay);
    }
    // The first room has no key to open it, so it starts out lit; showProgress begins with the
    // second.
    rooms_.front().overlay->hide();
}

void LevelScreen::addChildren() {
    for (int n = 1; n <= kChildCount; ++n) {
        children_.push_back(scroll_->addSprite(frontPicture(n), kChildStarts.at(n - 1)));
    }
    dressSpriteOneAsThePlayer();
    Sprite* player = children_.front();
    // A child of the player's sprite, so it follows along behind it. It turns unseen until
    // showChildAtDoor shows it.
    glow_ = player->addSprite("Welldone_Round_Light.png", player->middle(), {.z = -1, .scale = 0.5, .visible = false});
    glow_->run(spin(4));
}

/// Which rooms and buildings are open, and where the child stands, follow from the saved game alone. Later rules
/// overrule earlier ones.
void LevelScreen::showProgress() {
    for (int n = 2; n <= 4; ++n) {
        rooms_.at(n - 1).overlay->setVisible(!isOpenByKey(n));
    }
    for (int k = kFirstSchoolLevel; k <= kLastLevel; ++k) {
        if (isOpenByKey(k)) {
            open(k);
        }
    }
    const int story = storyLevel();
    // A story at level 1 plays the walk to the door; from 2 to 4 the child simply stands in its
    // room.
    if (story == 1) {
        walkIntoTheFirstRoom();
    } else if (story >= 2 && story <= 4) {
        placeChild(kRooms.at(story - 1).child);
    }
    const bool parked = NativeBridge::GetUserDefaultBool(keys::kBusHasParked);
    const bool gateIsOpen = NativeBridge::GetUserDefaultBool(keys::kGateIsOpen);
    // The ride starts only if the bus hasn't parked, so it can't meet showArrivedBus below in the
    // same pass.
    if (story == kBusRide && !NativeBridge::GetUserDefaultBool(keys::kChildHasChanged) && !parked) {
        startBusRide();
    } else if (story == kBusRide && gateIsOpen) {
        open(kFirstSchoolLevel);
        placeChild(kDoors.front().place);
    }
    if (parked) {
        showArrivedBus();
    }
    if (gateIsOpen) {
        openSchoolUpTo(story);
    }
    // Comes last because the level entered most recently overrules the place the story gave.
    placeByLastEnteredLevel(parked && !gateIsOpen);
}

// May be called again for an open building, as several rules of showProgress do. Hiding the
// padlock is also what lets tapBuilding accept the building.
void LevelScreen::open(int k) {
    building(k).shade->hide();
    building(k).padlock->hide();
}

/// Behind the open gate the story opens the buildings up to its level, and the classroom opens the puzzle room too.
void LevelScreen::openSchoolUpTo(int story) {
    // With the classroom at 6, a story of 6 opens 6 and 7, and a story of 9 opens 6 to 9. A story
    // beyond the last level is held to kLastLevel, since there is no building after it.
    const int last = story == kFirstSchoolLevel ? kFirstSchoolLevel + 1 : story;
    if (story == kFirstSchoolLevel || story > kFirstSchoolLevel + 1) {
        for (int k = kFirstSchoolLevel; k <= std::min(last, kLastLevel); ++k) {
            open(k);
        }
    }
}

// Stopping the actions first matters when the walk to the first room is already under way; it
// would otherwise carry the child off again.
void LevelScreen::placeChild(Vec2 place) {
    children_.front()->stopActions();
    children_.front()->setPosition(place);
}

void LevelScreen::walkIntoTheFirstRoom() {
    Sprite* player = children_.front();
    player->run(walkingAs(state.WhichCharacter, "Char%d_BackSide_Anim_%d.png"));
    // The walking loop is a separate action, so the last step has to stop it before the standing
    // picture is set, or the next frame would replace it.
    player->run(sequence(wait(0.5), moveTo(3, kFrontDoor), placeAt(kRooms.front().child), call([player] {
                             player->stopActions();
                             player->setPicture(frontPicture(state.WhichCharacter));
                         })));
}

// Takes levels from kFirstSchoolLevel to kLastLevel; others make kDoors.at throw. The sprite is
// dressed and shown again because showArrivedBus may have hidden it or given it another child's
// picture.
void LevelScreen::showChildAtDoor(int level) {
    const SchoolDoor& door = kDoors.at(level - kFirstSchoolLevel);
    dressSpriteOneAsThePlayer();
    children_.front()->show();
    children_.front()->setPosition(door.place);
    scroll_->setPosition({0, door.scroll});
    glow_->show();
}

/// By the parked bus each child sprite shows its own child; the one at a school door is the player's.
void LevelScreen::dressSpriteOneAsThePlayer() {
    playerOnFirstSprite_ = true;
    // Swaps two pictures: if the player is child 3, sprite 3 shows child 1 and sprite 1 shows
    // child 3. For child 1 both lines set the same picture on the same sprite.
    children_.at(state.WhichCharacter - 1)->setPicture(frontPicture(1));
    children_.front()->setPicture(frontPicture(state.WhichCharacter));
}

// Tells which child a sprite shows, following the swap above. With child 3 as the player, sprites
// 1 to 4 give 3, 2, 1 and 4; once the flag is off, each gives its own number.
int LevelScreen::childOn(int sprite) const {
    if (playerOnFirstSprite_ && sprite == 1) {
        return state.WhichCharacter;
    }
    if (playerOnFirstSprite_ && sprite == state.WhichCharacter) {
        return 1;
    }
    return sprite;
}

void LevelScreen::placeByLastEnteredLevel(bool childrenWaitByTheBus) {
    const int last = NativeBridge::GetUserDefaultInt(keys::kLastEnteredLevel);
    if (last == kFirstSchoolLevel || NativeBridge::GetUserDefaultBool(keys::kCameThroughGate)) {
        showChildAtDoor(kFirstSchoolLevel);
        // The flag holds for one visit only. Left set, it would send the child to the classroom
        // door on later visits as well.
        NativeBridge::SetUserDefaultBool(keys::kCameThroughGate, false);
    } else if (last > kFirstSchoolLevel && last <= kLastLevel) {
        showChildAtDoor(last);
    } else if (childrenWaitByTheBus) {
        // The four wait for the gate to open: the room left before the ride stays behind.
    } else if (last == 1) {
        placeChild(kRooms.front().child);
    } else if (last == 2 || last == 3) {
        children_.front()->setPosition(kRooms.at(last - 1).child);
    } else if (last == 4) {
        children_.front()->setPosition(kReadyForTheBus);
    }
}

bool LevelScreen::mayTouchTheMap() const {
    return !scroll_->busy() && !busy_ && !comingSoon_->isOpen() && !rate_->isOpen();
}

void LevelScreen::onTouchesBegan(const Touch& touch) {
    began_ = touch.point;
    // Noted before the popup gets the touch, because the press may close it and isOpen would then
    // no longer tell.
    onPopup_ = rate_->isOpen() || comingSoon_->isOpen();
    if (rate_->isOpen()) {
        return rate_->press(touch.world);
    }
    if (comingSoon_->isOpen()) {
        comingSoon_->press(touch.world);
    }
    // The gate scrolls with the map and needs the point in map coordinates, while the home button
    // stays put and takes the layer's own.
    if (!scroll_->busy() && !busy_ && !comingSoon_->isOpen() && !tapGate(onMap(touch))) {
        pressHome(touch.point);
    }
}

void LevelScreen::onTouchesMoved(const Touch& touch) {
    if (mayTouchTheMap()) {
        // Both ends of the movement are taken in the layer's coordinates, so the map keeps up with
        // the finger although the layer is scaled.
        const double drag = touch.point.y - fromWorld(touch.previousWorld).y;
        // Scrolling up the map makes y smaller, so the far end, -7600, is the lower limit and the
        // home, -300, the upper one.
        scroll_->setPosition({scroll_->x(), std::clamp(scroll_->y() + drag, kBottom, kTop)});
    }
}

void LevelScreen::onTouchesEnded(const Touch& touch) {
    // A popup's button may close it under the finger; the lift of that finger must not then enter what lies below.
    if (mayTouchTheMap() && !onPopup_ && distance(began_, touch.point) < kTapReach) {
        const Vec2 point = onMap(touch);
        // The first handler that accepts the tap ends the chain, so a room comes before a
        // building, and a building before the boards.
        tapRoom(point) || tapBuilding(point) || tapComingSoon(point);
    }
}

void LevelScreen::pressHome(Vec2 point) {
    if (canPick(home_, point)) {
        markUsed(home_);
        audio().play("common tap.mp3");
        AdNetwork::getInstance()->showAdMobBannerAd();
        goTo(Screen::Title);
    }
}

bool LevelScreen::tapRoom(Vec2 point) {
    for (int n = 1; n <= 4; ++n) {
        // A visible dark overlay is what marks a room as closed, so showProgress alone decides
        // which rooms react.
        if (const Room& room = rooms_.at(n - 1); room.hitBox->holds(point) && !room.overlay->visible()) {
            busy_ = true;
            state.WhichLevel = n;
            audio().play("common tap.mp3");
            // Going back into a room at home sends the bus away, so the next map doesn't open on
            // the arrived bus.
            NativeBridge::SetUserDefaultBool(keys::kBusHasParked, false);
            NativeBridge::SetUserDefaultInt(keys::kLastEnteredLevel, n);
            AdNetwork::getInstance()->showAdMobBannerAd();
            Redirect();
            return true;
        }
    }
    return false;
}

bool LevelScreen::tapBuilding(Vec2 point) {
    for (int k = kFirstSchoolLevel; k <= kLastLevel; ++k) {
        if (const Building& school = building(k);
            school.hitBox->holds(point) && isAvailable(school.picture) && !school.padlock->visible()) {
            busy_ = true;
            audio().play("common tap.mp3");
            // Has to be set before Char_Walk_GoTo_View, which looks up the door by it.
            state.WhichLevel = k;
            NativeBridge::SetUserDefaultInt(keys::kLastEnteredLevel, k);
            AdNetwork::getInstance()->showAdMobBannerAd();
            Char_Walk_GoTo_View();
            // The second leaves time for the child's half-second fade at the door. busy_, set
            // above, keeps further taps out until then.
            tiles_.front()->run(after(1, [this] { Redirect(); }));
            return true;
        }
    }
    return false;
}

bool LevelScreen::tapComingSoon(Vec2 point) {
    const bool hit = std::any_of(comingSoonTriggers_.begin(), comingSoonTriggers_.end(),
                                 [point](const Sprite* trigger) { return trigger->holds(point); });
    if (hit) {
        comingSoon_->PopupOpnClose();
    }
    return hit;
}

// The child isn't moved along a path: it is set down at the door fully transparent and fades in
// there. Scale and picture are put right first, since the sprite may still be as the bus scene
// left it.
void LevelScreen::Char_Walk_GoTo_View() {
    Sprite* player = children_.front();
    dressSpriteOneAsThePlayer();
    player->setScale(1);
    player->setOpacity(0);
    player->run(fadeTo(0.5, kAvailable));
    player->setPosition(kDoors.at(state.WhichLevel - kFirstSchoolLevel).place);
}

void LevelScreen::Redirect() {
    enterLevel();
}

} // namespace game
