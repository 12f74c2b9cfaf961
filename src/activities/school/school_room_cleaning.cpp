/*
 * Runs a classroom clean-up as a chain of stages, each starting the next through a callback.
 * Clearing the litter slides the bin out and brings the first tool; a finished tool leaves and
 * calls nextTool; the last one opens the pens, the pens open the objects, and the objects arm the
 * door for the pupils, whose callback frees the blackboard. Touches go to the stages alike, with
 * tool_ choosing the current tool. Tapping the blackboard pushes the drawing scene, and
 * updateMethod polls a flag in state to finish the level afterwards.
 */
#include "activities/school/school_room_cleaning.h"

#include "activities/common/cleaning_tools.h"
#include "activities/common/sprite_sets.h"
#include "activities/school/class_room_board_draw.h"

namespace game {
namespace {

constexpr std::array<Vec2, 7> kLitter{
    {{609, 367}, {480, 546}, {758, 468}, {510, 352}, {426, 359}, {216, 417}, {511, 263}}};
/// Where each piece comes to rest in the bin, from its bottom left corner.
constexpr std::array<Vec2, 7> kInTheBin{
    {{85, 136}, {44, 150}, {106, 130}, {63, 130}, {91, 157}, {49, 144}, {105, 140}}};
constexpr Vec2 kBin{212, 170};
constexpr double kBinWings = -1500;
constexpr Vec2 kBinArrow{212, 265};

constexpr std::array<Vec2, 3> kChairDirt{{{735, 282}, {939, 277}, {191, 627}}};
constexpr std::array<Vec2, 2> kLiquidDirt{{{703, 200}, {798, 169}}};
constexpr std::array<Vec2, 4> kSandDirt{{{201, 427}, {702, 570}, {418, 307}, {57, 301}}};

constexpr std::array<Vec2, 3> kPens{{{562, 551}, {622, 362}, {846, 350}}};
constexpr std::array<Vec2, 3> kPenBox{{{86, 438}, {86, 438}, {86, 438}}};
constexpr std::array<Vec2, 8> kObjects{
    {{736, 467}, {657, 329}, {514, 312}, {146, 418}, {620, 352}, {194, 358}, {318, 321}, {174, 402}}};
constexpr std::array<Vec2, 8> kObjectPlaces{
    {{164, 633}, {208, 610}, {163, 573}, {352, 546}, {794, 480}, {744, 580}, {841, 688}, {405, 536}}};

constexpr std::array<Vec2, 4> kBooks{{{280, 405}, {280, 413}, {280, 423}, {280, 433}}};
constexpr Vec2 kBlackboard{461, 625};
constexpr Vec2 kBoardDrawing{486, 604};
constexpr double kBoardDrawingScale = 0.3;
constexpr Vec2 kBoardBurst{464, 621};

constexpr int kDirtZ = 5;
constexpr int kItemZ = 5;
constexpr int kBinZ = 8;
constexpr int kHintZ = 10;

/// The five tools in the order they come, each with where it waits, how it is held and what it reaches.
struct ToolPlace {
    Vec2 panel;
    double floor;
    Vec2 reach;
    double exit;       ///< how far it slides away when it is done
    Seconds lingering; ///< before the next one comes
    bool praiseAtOnce; ///< rather than as the next one comes
};
constexpr Vec2 kHeld{0, -50};
// Row n goes with spots[n] and jobs[n] in create_SideTool: broom, steam mop, cloth, duster, vacuum
// cleaner. Reordering the tools means changing all three places.
constexpr std::array<ToolPlace, 5> kTools{{
    {{186, 220}, 260, {0, -150}, 1500, 1, false},
    {{186, 258}, 300, {0, -150}, 1500, 0, false},
    {{214, 264}, 260, {0, -50}, 1300, 0, true},
    {{748, 208}, 260, {0, -120}, 1300, 1, true},
    {{187, 200}, 220, {-100, -100}, 1300, 0, true},
}};

// Picture numbers start at 1 while the table starts at 0: entry 0 is SRC_DustItem_1.png, resting
// at {85, 136}.
std::vector<Dustbin::Piece> litterInTheBin() {
    std::vector<Dustbin::Piece> pieces;
    for (std::size_t piece = 0; piece < kInTheBin.size(); ++piece) {
        pieces.push_back({numbered("SRC_DustItem_%d.png", static_cast<int>(piece + 1)), kInTheBin.at(piece)});
    }
    return pieces;
}

std::vector<Vec2> listOf(std::span<const Vec2> points) {
    return {points.begin(), points.end()};
}

} // namespace

// Members are built in the order the header declares them, whatever the order here. A callback may
// name a member built later, as that of pupils_ does with blackboard_, as long as it runs after
// construction. litterPicking_ is handed litter_, dustbin_, arrow_ and rings_ directly, so it has
// to be declared after them.
SchoolRoomCleaning::SchoolRoomCleaning()
    : Activity(10), background_(addSprite("SRC_BG_1.png", kCentre)),
      pupils_(*this, {background_, rings_, sound_,
                      [this] {
                          makeAvailable(blackboard_);
                          rings_.Show_Round_Indication(0, blackboard_->position());
                      }}),
      blackboard_(addFurniture()), dirt_(addDirt()), objects_(*this, objectsToPutAway()), pens_(*this, pensToPutAway()),
      litter_(addNumbered(*this, "SRC_DustItem_%d.png", kLitter, {.z = kItemZ})),
      dustbin_(*this, kBin, kBinWings, kBinZ, litterInTheBin()),
      arrow_(addDropArrow(*this, kBinArrow, {.z = kHintZ, .opacity = 0})),
      litterPicking_(*this, {.pieces = litter_,
                             .homes = kLitter,
                             .dustbin = dustbin_,
                             .arrow = arrow_,
                             .rings = rings_,
                             .pickLift = 80,
                             .dragLift = 55,
                             .onMiss = Litter::OnMiss::SnapsHome,
                             .onCleared = [this] { dustbin_.slideOut([this] { bringFirstTool(); }); }}) {
    // A board left by the home button must not end this visit.
    state.IsZoomBoardViewDone = false;
    state.IsZoomBoardPictureSaved = false;
    dustbin_.slideIn();
    rings_.showOn(litter_, 1.5);
    arrow_->run(dipAndRise());
    addBursts();
    // The tools have to exist before the first touch: the touch handlers call tools_.at(tool_)
    // even while the litter is still being picked up, and at throws on an empty vector.
    create_SideTool();
    schedule("board", 0, [this] { updateMethod(); });
}

/// The room's front edge, the blackboard and the teacher's corner. Returns the blackboard.
Sprite* SchoolRoomCleaning::addFurniture() {
    addSprite("SRC_Background_Front.png", kCentre, {.z = 3});
    // Stays unavailable until the callback given to pupils_ frees it, which keeps the drawing for
    // the end of the chain.
    Sprite* blackboard = addSprite("SRC_Text_Small.png", kBlackboard, {.opacity = kUnavailable});
    addSprite("SRC_Table_For_Teacher.png", {193, 342});
    addNumbered(*this, "SRC_Bool_%d.png", kBooks, {});
    return blackboard;
}

/// The dirt, with the pupils' tables and chairs among it: a chair hides the spots beneath it and bears those on it.
SchoolRoomCleaning::Dirt SchoolRoomCleaning::addDirt() {
    // Floor and water dirt stay on the default level, under the table at 4 and the chair at 5. The
    // other spots share level 5 with the chair and are added after it, so they are drawn over it.
    Sprite* floor = addSprite("SRC_Floor_Dirt.png", {527, 198});
    Sprite* water = addSprite("SRC_Water_Dirt.png", {510, 206});
    addSprite("SRC_Table.png", {515, 267}, {.z = 4});
    addSprite("SRC_Chair.png", {518, 266}, {.z = 5});
    Dirt dirt{.floor = floor,
              .water = water,
              .chairs = addNumbered(*this, "SRC_Chair_Dirt_%d.png", kChairDirt, {.z = kDirtZ}),
              .liquid = addNumbered(*this, "SRC_LiqDirt_%d.png", kLiquidDirt, {.z = kDirtZ}),
              .sand = addNumbered(*this, "SRC_Send_Dirt_%d.png", kSandDirt, {.z = kDirtZ})};
    dirt.sand.front()->setFlippedX(true);
    return dirt;
}

/// The objects come before the pens and the litter, which lie on top of them.
Tidying::Setup SchoolRoomCleaning::objectsToPutAway() {
    std::vector<Sprite*> objects =
        addNumbered(*this, "SRC_set_MoveItems_%d.png", kObjects, {.z = kItemZ, .opacity = kUnavailable});
    return {std::move(objects), listOf(kObjects), addNumbered(*this, "SRC_SetItems_%d.png", kObjectPlaces, {}), rings_,
            [this] { pupils_.armDoor(); }};
}

Tidying::Setup SchoolRoomCleaning::pensToPutAway() {
    // The box comes in two layers: part 1 and the pens' places lie on the default level and part 2
    // on level 2 in front of them, so that placed pens seem to stand inside.
    addSprite("SRC_Pen_Box_1.png", kPenBox.front());
    addSprite("SRC_Pen_Box_2.png", kPenBox.front(), {.z = 2});
    std::vector<Sprite*> places = addNumbered(*this, "SRC_Pen_Box_Items_%d.png", kPenBox, {});
    return {addNumbered(*this, "SRC_Pen_Box_MoveItem_%d.png", kPens, {.z = kItemZ, .opacity = kUnavailable}),
            listOf(kPens), std::move(places), rings_, [this] { objects_.open(); }};
}

void SchoolRoomCleaning::create_SideTool() {
    const CleaningTool::Room room{*this, rings_, proxy_, sound_};
    const std::array<std::vector<Sprite*>, 5> spots{
        {{dirt_.floor}, {dirt_.water}, dirt_.chairs, dirt_.sand, dirt_.liquid}};
    std::vector<CleaningTool::Job> jobs;
    for (std::size_t n = 0; n < kTools.size(); ++n) {
        const ToolPlace& place = kTools.at(n);
        // When this callback runs, tool_ still points at the tool that has finished, because
        // nextTool moves it on only inside the action handed to leave. The broom lingers for 1
        // second and is praised just before the mop comes; the cloth is praised at once and
        // lingers for 0.
        jobs.push_back({place.panel, place.floor, kHeld, place.reach, spots.at(n), 2, [this, place] {
                            if (place.praiseAtOnce) {
                                Random_Vocal();
                            }
                            tools_.at(tool_)->leave(place.exit, after(place.lingering, [this, place] {
                                                        if (!place.praiseAtOnce) {
                                                            Random_Vocal();
                                                        }
                                                        nextTool();
                                                    }));
                        }});
    }
    tools_.push_back(std::make_unique<Broom>(room, std::move(jobs[0])));
    tools_.push_back(std::make_unique<SteamMop>(room, std::move(jobs[1])));
    tools_.push_back(std::make_unique<Cloth>(room, std::move(jobs[2])));
    tools_.push_back(std::make_unique<Duster>(room, std::move(jobs[3])));
    tools_.push_back(std::make_unique<VacuumCleaner>(room, std::move(jobs[4])));
}

void SchoolRoomCleaning::bringFirstTool() {
    audio().play("Tool Entry & Exit 1.mp3");
    tools_.front()->slideIn();
}

/// The last tool hands over to the pens once it has gone.
void SchoolRoomCleaning::nextTool() {
    // tool_ stays at the last index, 4, so the touch handlers can go on using tools_.at(tool_)
    // during the later stages.
    if (tool_ + 1 == tools_.size()) {
        return pens_.open();
    }
    tools_.at(++tool_)->slideIn();
}

// Stages get the touch even when it is not their turn, so each has to ignore what does not concern
// it.
void SchoolRoomCleaning::onTouchesBegan(const Touch& touch) {
    const Vec2 finger = touch.point;
    litterPicking_.press(finger);
    tools_.at(tool_)->press(finger);
    pens_.press(finger);
    objects_.press(finger);
    pupils_.press(finger);
    tapBlackboard(finger);
}

void SchoolRoomCleaning::onTouchesMoved(const Touch& touch) {
    settings()->ShowSettingPanel();
    const Vec2 finger = raisedTo(160, touch.point);
    litterPicking_.drag(finger);
    tools_.at(tool_)->drag(finger);
    objects_.drag(finger);
    pens_.drag(finger);
}

void SchoolRoomCleaning::onTouchesEnded(const Touch& /*touch*/) {
    // sound_ is shared by the tools and the pupils: lifting the finger silences a tool but must
    // not cut off footsteps still under way.
    if (!pupils_.keepsFootsteps()) {
        sound_.stop();
    }
    litterPicking_.release();
    tools_.at(tool_)->release();
    objects_.release();
    pens_.release();
}

void SchoolRoomCleaning::tapBlackboard(Vec2 finger) {
    if (!canPick(blackboard_, finger)) {
        return;
    }
    rings_.Hide_Round_Indication();
    // Marked as used on the first tap, so that a second one does not push another drawing scene.
    markUsed(blackboard_);
    audio().play("common put.mp3");
    blackboard_->run(sequence(wait(0.2), vanish()));
    director().pushScene(ClassRoomBoardDraw::createScene());
}

/// The board has been drawn on: the drawing takes the old writing's place, and the lesson can begin.
void SchoolRoomCleaning::updateMethod() {
    // The flag is cleared as it is read, so the ending runs once although this method is polled
    // over and over.
    if (!std::exchange(state.IsZoomBoardViewDone, false)) {
        return;
    }
    Random_Vocal();
    successAt(kBoardBurst);
    // The finale comes after 1 second and ViewComplete after 2, which leaves time to see the
    // drawing on the board.
    background_->run(sequence(wait(1), call([this] { finale(); }), wait(1), call([this] { ViewComplete(); })));
    assets().forgetTextures(); // the file has just been written anew
    // A flag of its own: a visit to the board that saved no picture still ends the level, but no
    // drawing is hung up.
    if (std::exchange(state.IsZoomBoardPictureSaved, false)) {
        addSprite((director().writableFolder() / "avatar.png").string(), kBoardDrawing,
                  {.z = 100, .scale = kBoardDrawingScale});
    }
}

} // namespace game
