// What stands around the buildings of the map and keeps it lively: trees that sway, a lake with a boat and ducks, and
// in front of each school building a hint of what goes on inside.

#include "screens/level_screen.h"

namespace game {
namespace {

constexpr Vec2 kFoot{0.5, 0};

// Trees stand on their foot: the place is the bottom middle of the picture and also the point it
// sways about.
struct Tree {
    int picture;
    Vec2 place;
};

constexpr std::array<Tree, 19> kTrees{{
    {3, {377, 152}},   {3, {83, 319}},    {3, {-140, 481}},  {3, {1132, 877}},  {3, {1180, 757}},
    {3, {216, 1347}},  {1, {51, 1240}},   {3, {-128, 1127}}, {2, {1082, 1304}}, {3, {796, 1465}},
    {3, {-69, 1714}},  {2, {1135, 2097}}, {2, {-61, 2362}},  {2, {-161, 2571}}, {3, {619, 2557}},
    {2, {1119, 2570}}, {2, {1127, 2891}}, {2, {-71, 3194}},  {2, {1122, 3898}},
}};
// Position in the table matters: the first five trees get z 1 and the rest z 0, so a new entry
// near the top pushes another tree back a layer.
constexpr int kTreesInFront = 5;

constexpr std::array<Vec2, 3> kLakeObjects{{{1354, 3619}, {1113, 3201}, {742, 3521}}};
constexpr std::array<Vec2, 4> kPuzzleObjects{{{89, 5260}, {130, 5221}, {334, 5240}, {389, 5290}}};
// Entry i, counted from 1, takes picture i, so reordering the places swaps the pictures. Places 1
// to 7 are centres, and 8 to 10 are the bottom middle of their pictures.
constexpr std::array<Vec2, 10> kDrawingObjects{{{949, 5757},
                                                {854, 5772},
                                                {798, 5736},
                                                {742, 5776},
                                                {798, 5790},
                                                {804, 5826},
                                                {755, 5819},
                                                {1101, 5593},
                                                {694, 5620},
                                                {1028, 5577}}};
constexpr int kPulsingDrawingObjects = 7;
constexpr std::array<Vec2, 5> kDrawingProps{{{924, 5866}, {785, 5533}, {697, 5652}, {543, 5650}, {572, 5646}}};
constexpr std::array<Vec2, 5> kMusicObjects{{{116, 6020}, {238, 6123}, {281, 6138}, {-5, 6020}, {235, 6083}}};
constexpr Vec2 kSecondTrumpet{358, 6174};
constexpr std::array<Vec2, 6> kChairs{
    {{1173, 6785}, {1076, 6765}, {1141, 6613}, {593, 6487}, {497, 6466}, {858, 6262}}};
constexpr Vec2 kBurger{879, 6718};
constexpr Vec2 kPopcorn{977, 6696};
constexpr Vec2 kBurgerHop{0, 50};
/// A bubbling flask, a pendulum, a rocket, a planet and a glowing bulb.
constexpr std::array<Vec2, 5> kScienceObjects{{{620, 6864}, {636, 6909}, {-67, 7050}, {46, 7166}, {273, 6880}}};

struct Board {
    const char* picture;
    Vec2 place;
};

constexpr std::array<Board, 11> kNameBoards{{
    {"LS_BusStop_Bord_1.png", {952, 1057}},
    {"LS_BusStop_Bord_1.png", {484, 1641}},
    {"LS_BusStop_Bord_2.png", {206, 1900}},
    {"LS_BusStop_Bord_1.png", {433, 2557}},
    {"LS_BusStop_Bord_2.png", {148, 2751}},
    {"LS_Board_ClaassRoom.png", {750, 4765}},
    {"LS_Board_Puzzle.png", {267, 5189}},
    {"LS_Board_Drawing.png", {774, 5479}},
    {"LS_Board_Music.png", {318, 5816}},
    {"LS_Board_FoodCanteen.png", {775, 6216}},
    {"LS_Board_Science.png", {704, 6826}},
}};
// Counted from 0, so this is the board at {206, 1900}. Inserting a board before it would hand
// busStopBoard_ the wrong sprite.
constexpr std::size_t kBusStopBoard = 2;

/// The first four are only pictures; the other six open the coming-soon popup.
constexpr std::array<Board, 10> kComingSoonBoards{{
    {"LS_Coming_Soon_1.png", {318, 3791}},
    {"LS_CommingSoon_Play_Ground.png", {559, 3901}},
    {"LS_Coming_Soon_2.png", {1050, 4283}},
    {"LS_CommingSoon_Foot_Ball.png", {840, 4394}},
    {"LS_CommingSoon_ComputerRoom.png", {252, 7544}},
    {"LS_CommingSoon_GymCenter.png", {476, 7677}},
    {"LS_CommingSoon_SchoolPicnic.png", {857, 7708}},
    {"LS_CommingSoon_Make_Model.png", {716, 7590}},
    {"LS_CommingSoon_Holiday_Activities.png", {974, 7540}},
    {"LS_CommingSoon_ToyRoom.png", {1005, 7306}},
}};
constexpr std::size_t kFirstTriggerBoard = 4;

/// Frames from the first to the last and back.
Action toAndFro(std::string_view pattern, int last) {
    // With 7 frames of 0.1 seconds a round takes 1.4 seconds, and frames 7 and 1 stand twice as
    // long because each run starts on the frame where the other ended.
    return forever(animate(pattern, 1, last, 0.1), animate(pattern, last, 1, 0.1));
}

Action rock(double degrees, Seconds each) {
    // The two turns cancel out, so the angle does not drift. The object leans to one side of its
    // resting angle and comes back, not equally far to both sides.
    return forever(rotateBy(each, degrees), rotateBy(each, -degrees));
}

} // namespace

void LevelScreen::addParkTreesAndLake() {
    Sprite* football = scroll_->addSprite("LS_FootBall.png", {1057, 4446});
    football->run(forever(hop(1, 30)));
    swing_ = scroll_->addSprite("LS_HichKo_1.png", {77, 3844});
    // This assignment replaces the whole list, so addBoardsAndGate(), which appends its boards to
    // it, has to run later.
    comingSoonTriggers_ = {swing_, football};
    for (int i = 1; const Vec2 place : kLakeObjects) {
        lakeObjects_.push_back(scroll_->addSprite(numbered("LS_Lake_Obj_%d.png", i++), place));
    }
    // The ring spins from the start although it is hidden, so whoever shows it needs to change
    // only its visibility.
    gateRing_ = scroll_->addSprite("round_Indicator.png", {515, 4499}, {.z = 10, .visible = false});
    gateRing_->run(spin(4, -360));
    for (int k = 1; const Tree& tree : kTrees) {
        Sprite* sprite = scroll_->addSprite(numbered("LS_Tree_%d.png", tree.picture), tree.place,
                                            {.z = k <= kTreesInFront ? 1 : 0, .anchor = kFoot});
        // The wait is part of every round, so the trees fall out of step by themselves: a round
        // lasts 10.1 seconds for the first tree and 11.9 for the nineteenth. The counter goes up
        // here, after the layer test above has used it.
        sprite->run(forever(wait(k++ * 0.1), rotateBy(5, 10), rotateBy(5, -10)));
    }
    scroll_->addSprite("LS_Banches.png", {60, 1243});
}

void LevelScreen::addSchoolProps() {
    for (int i = 1; const Vec2 place : kPuzzleObjects) {
        // The tint darkens the object and full white gives its own colours back. Rounds last from
        // 0.7 to 1.0 seconds, so the four objects do not blink together.
        scroll_->addSprite(numbered("LS_Puzzle_Obj_%d.png", i), place)
            ->run(forever(wait(i * 0.1), tintTo(0.3, {80, 80, 80}), tintTo(0.3, {255, 255, 255})));
        ++i;
    }
    for (int i = 1; const Vec2 place : kDrawingObjects) {
        const bool pulses = i <= kPulsingDrawingObjects;
        Sprite* object = scroll_->addSprite(numbered("LS_Drawing_Effect_Obj_%d.png", i), place,
                                            {.z = 3, .anchor = pulses ? Vec2{0.5, 0.5} : kFoot});
        if (pulses) {
            // As with the trees, the wait comes round again each time, from 0.3 seconds for the
            // first object to 2.1 for the seventh.
            object->run(forever(wait(i * 0.3), swell(0.5, 0.3)));
        } else if (i == kPulsingDrawingObjects + 1) {
            // Only object 8 gets its hop here; 9 and 10 stand still until CallCustomAnimation()
            // starts them.
            object->run(forever(wait(3), hop(0.9, 20, 3)));
        }
        drawingObjects_.push_back(object);
        ++i;
    }
    for (int i = 1; const Vec2 place : kDrawingProps) {
        drawingProps_.push_back(
            scroll_->addSprite(numbered("LS_Drawing_Other_Obj_%d.png", i), place, {.z = i == 3 ? 3 : 0}));
        ++i;
    }
    for (int i = 1; const Vec2 place : kMusicObjects) {
        musicObjects_.push_back(scroll_->addSprite(numbered("LS_Music_Obj_%d.png", i++), place));
    }
    // The second trumpet shares picture 4 with the first and must come after the five numbered
    // objects, since CallCustomAnimation() finds it at index 5.
    musicObjects_.push_back(scroll_->addSprite("LS_Music_Obj_4.png", kSecondTrumpet));
    for (int i = 1; const Vec2 place : kChairs) {
        const bool turned = i == 2 || i == 3 || i == 5;
        scroll_->addSprite(turned ? "LS_Cantin_Chair_1.png" : "LS_Cantin_Chair.png", place);
        ++i;
    }
    for (int i = 1; i <= 7; ++i) {
        // All seven pieces share one place and stack up to a burger. Their order in the list
        // decides how late each one lands in BurgerObjEffect().
        burgerPieces_.push_back(scroll_->addSprite(numbered("LS_Burger_Obj_%d.png", i), kBurger));
    }
    for (int i = 1; i <= 3; ++i) {
        scroll_->addSprite(numbered("LS_PopCorn_Obj_%d.png", i), kPopcorn, {.z = i == 3 ? 2 : 0});
    }
    scroll_->addParticles("PopcornParticle.plist", {977, 6750}, 3);
    scroll_->addSprite("LS_Cantin_Car_TopFront.png", {913, 6610}, {.z = 2});
    // The callback indexes the lake, drawing and music lists and uses the swing, so
    // addParkTreesAndLake() must have run too before it fires.
    scheduleOnce("idle", 0.5, [this] { CallCustomAnimation(); });

    std::vector<Sprite*> objects;
    objects.reserve(kScienceObjects.size());
    for (int i = 1; const Vec2 place : kScienceObjects) {
        objects.push_back(scroll_->addSprite(numbered("LS_Science_Obj_%d.png", i++), place));
    }
    // Moving the anchor changes the point that sits on the table's place, so for these three
    // objects the place is the pivot and not the centre of the picture.
    objects[1]->setAnchor({0.5, 0.1});
    objects[1]->run(rock(15, 5));
    objects[2]->setAnchor(kFoot);
    objects[2]->run(rock(20, 10));
    objects[3]->setAnchor(kFoot);
    objects[3]->run(rock(15, 7));
    objects[4]->run(forever(fadeTo(2, 10), fadeTo(2, 255)));
}

void LevelScreen::addBoardsAndGate() {
    for (std::size_t i = 0; i < kNameBoards.size(); ++i) {
        Sprite* board =
            scroll_->addSprite(kNameBoards[i].picture, kNameBoards[i].place, {.z = i == 0 ? 1 : 0, .anchor = kFoot});
        if (i == kBusStopBoard) {
            busStopBoard_ = board;
        }
    }
    for (std::size_t i = 0; i < kComingSoonBoards.size(); ++i) {
        Sprite* board = scroll_->addSprite(kComingSoonBoards[i].picture, kComingSoonBoards[i].place);
        // Boards from index 4 on join the swing and the football as triggers, which makes eight in
        // all.
        if (i >= kFirstTriggerBoard) {
            comingSoonTriggers_.push_back(board);
        }
    }
    gate_ = scroll_->addSprite("LS_Gate_Anim_1.png", {513, 4458}, {.z = 3});
    scroll_->addSprite("LS_Wel_Come_Board_BCPart.png", {509, 4695}, {.z = 3});
    scroll_->addSprite("LS_Wel_Come_Board.png", {517, 4715}, {.z = 3});
    scroll_->addSprite("LS_CommingSoon_Board_1.png", {616, 7402})->run(toAndFro("LS_CommingSoon_Board_%d.png", 7));
}

// Indices here count from 0 and picture numbers from 1. The fixed indices need three lake objects,
// ten drawing objects, five drawing props and six music objects; shortening one of those tables
// would read past the end of its list.
void LevelScreen::CallCustomAnimation() {
    swing_->run(toAndFro("LS_HichKo_%d.png", 7));
    Sprite* boat = lakeObjects_[0];
    // The boat sails two legs of 5 seconds, flipping at the turn, then rests for 4 and jumps back
    // to its start. The second flip makes each 14-second round begin facing the same way. The
    // calls copy the pointer, because they run long after this method has returned.
    boat->run(forever(moveTo(5, {1023, 3464}), call([boat] { boat->setFlippedX(true); }), moveTo(5, {1367, 3240}),
                      wait(4), placeAt(kLakeObjects[0]), call([boat] { boat->setFlippedX(false); })));
    lakeObjects_[1]->run(forever(moveTo(15, {984, 3266}), moveTo(10, kLakeObjects[1])));
    lakeObjects_[2]->run(forever(moveTo(12, {859, 3589}), moveTo(10, kLakeObjects[2])));
    for (int i = 8; i <= 9; ++i) {
        // These are pictures 9 and 10. Scale returns to 1 and the 5 degrees are taken back, so
        // nothing adds up over the rounds, which last 2.3 and 2.5 seconds.
        drawingObjects_[i]->run(forever(wait(i == 8 ? 1.8 : 2),
                                        together(easeBackOut(scaleTo(0.3, 1.1)), rotateBy(0.3, 5)),
                                        together(easeBackIn(scaleTo(0.2, 1)), rotateBy(0.2, -5))));
    }
    drawingProps_[3]->run(forever(wait(1.2), swell(0.5, 0.3), wait(2)));
    drawingProps_[4]->run(forever(wait(1.5), swell(0.5, 0.3), wait(2)));
    for (int i = 0; i < 3; ++i) {
        musicObjects_[i]->run(forever(moveBy(0.1, {-2, 0}), moveBy(0.1, {2, 0})));
    }
    for (Sprite* trumpet : {musicObjects_[3], musicObjects_[5]}) {
        trumpet->run(
            forever(wait(0.2), showPicture("LS_Music_Obj_4_1.png"), wait(0.2), showPicture("LS_Music_Obj_4.png")));
    }
    BurgerObjEffect();
}

void LevelScreen::BurgerObjEffect() {
    for (int i = 1; Sprite * piece : burgerPieces_) {
        // All pieces rise together in 0.1 seconds, but piece i takes i tenths to fall: the first
        // is down after 0.2 seconds, the seventh after 0.8, so the burger closes up piece by
        // piece.
        piece->run(sequence(moveBy(0.1, kBurgerHop), moveBy(i++ * 0.1, -kBurgerHop)));
    }
    // Each round books the next one. Four seconds leave the last piece ample time to land first.
    scheduleOnce("burger", 4, [this] { BurgerObjEffect(); });
}

} // namespace game
