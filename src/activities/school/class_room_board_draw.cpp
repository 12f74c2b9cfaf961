/*
 * Shows a classroom board close up, first with old writing to rub out, then free for chalk. Duster
 * and chalk work on one canvas: the duster stamps an erasing sponge, the chalk stamps in the
 * picked colour. The chalks become available once enough of the hidden marks on the writing have
 * been passed over, and the duster comes back when a finger lifts after drawing. Moving in drawing
 * mode brings up the done button, which saves the canvas as a picture, records the result in the
 * shared state and leaves the scene a second later.
 */
#include "activities/school/class_room_board_draw.h"

#include "activities/common/strokes.h"
#include "app/native_bridge.h"

namespace game {
namespace {

constexpr Vec2 kDone{976, 720};
constexpr Vec2 kDusterHome{867, 238};
constexpr Vec2 kWings{800, 0};
constexpr std::array<Vec2, 4> kChalks{{{128, 205}, {292, 204}, {468, 204}, {642, 206}}};
constexpr Vec2 kAboveTheBoard{0, 1000};
constexpr std::array<Color, 4> kChalkColours{{{35, 157, 217}, {204, 78, 250}, {253, 73, 76}, {255, 255, 255}}};

/// On the strokes of the old writing; the board is clean once the duster has passed over 30 of them.
constexpr std::array<Vec2, 35> kWriting{{
    {120, 585}, {147, 561}, {151, 520}, {144, 473}, {107, 438}, {362, 592}, {321, 592}, {305, 556}, {293, 512},
    {311, 476}, {349, 473}, {540, 603}, {542, 567}, {535, 533}, {530, 497}, {529, 458}, {521, 422}, {581, 601},
    {586, 560}, {567, 530}, {575, 495}, {561, 461}, {830, 615}, {809, 582}, {793, 538}, {775, 505}, {764, 468},
    {853, 581}, {857, 541}, {860, 494}, {862, 460}, {824, 520}, {145, 437}, {175, 496}, {176, 552},
}};
// Out of 35 marks, so up to five may be missed.
constexpr int kCleanAt = 30;

constexpr double kFloor = 150;
constexpr Vec2 kDusterLift{0, 55};
constexpr StrokeOffset kSpongeOffset{{-50, 50}, {-50, 0}};
constexpr StrokeOffset kChalkOffset{{-30, 50}, {-30, -20}};
/// Chalk marks only the slate, not its frame.
constexpr Rect kSlate{{75, 210}, {910, 470}};
constexpr int kToolZ = 30;

Action dusterHint(int hops, Seconds each) {
    std::vector<Action> round;
    round.reserve(hops + 1);
    for (int i = 0; i < hops; ++i) {
        round.push_back(hop(each, 10));
    }
    round.push_back(wait(4));
    return forever(sequence(std::move(round)));
}

// The edges themselves do not count: x must lie between 75 and 985, y between 210 and 680.
bool onSlate(Vec2 finger) {
    return finger.x > kSlate.origin.x && finger.x < kSlate.origin.x + kSlate.size.x && finger.y > kSlate.origin.y &&
           finger.y < kSlate.origin.y + kSlate.size.y;
}

} // namespace

ClassRoomBoardDraw::ClassRoomBoardDraw()
    : Activity(30), done_(addSprite("CommonDoneButton.png", kDone, {.z = 100, .visible = false})),
      board_(addSprite("SRC_ZoomBoard_BG.png", kCentre)), oldWriting_(addSprite("SRC_ZoomBoard_Tex.png", {478, 523})),
      duster_(addSprite("SRC_ZoomBoard_Duster_1.png", kDusterHome + kWings, {.z = kToolZ})),
      sponge_(std::make_unique<Sprite>("Sv_Brush.png")), chalk_(std::make_unique<Sprite>("Sv_Brush.png")) {
    for (std::size_t chalk = 0; chalk < kChalks.size(); ++chalk) {
        chalks_.push_back(addSprite(numbered("SRC_ZoomBoard_Chak_%d.png", static_cast<int>(chalk + 1)),
                                    kChalks.at(chalk) + kAboveTheBoard, {.z = kToolZ, .opacity = kUnavailable}));
    }
    marker_ = addSprite("SRC_ZoomBoard_Chak_Selected.png", ParkedPosition, {.z = kToolZ});
    writingClock_ = addSprite("SRC_ZoomBoard_Chak_Use_1.png", Vec2{486, 528} + kWings, {.z = 50, .visible = false});
    proxy_ = addSprite("Dummy.png", ParkedPosition, {.z = -1, .scale = 5});
    scheduleOnce("start", 1, [this] { viewStart(); });
    for (const Vec2 mark : kWriting) {
        writing_.push_back(addSprite("Dummy.png", mark, {.visible = false}));
    }
    addBursts();
    canvas_ = add<RenderTexture>(director().winSize());
    canvas_->setPosition(director().winSize() / 2);
    canvas_->setZ(20);
    sponge_->setScale({2, 1});
    // Erasing takes away whatever the canvas holds, so the same sponge serves for the old writing
    // and for chalk.
    sponge_->setBlend(Blend::Erase);
    chalk_->setScale(0.2);
}

void ClassRoomBoardDraw::viewStart() {
    audio().play("Panel Exit.mp3");
    duster_->run(sequence(easeBackOut(moveTo(0.5, kDusterHome)), call([this] { duster_->run(dusterHint(2, 0.2)); })));
    for (std::size_t chalk = 0; chalk < chalks_.size(); ++chalk) {
        // The four chalks set off 0.1 s apart, from 0.1 s to 0.4 s, and the last is in place after
        // 0.7 s.
        chalks_[chalk]->run(sequence(wait(0.1 * static_cast<double>(chalk + 1)), moveTo(0.3, kChalks.at(chalk))));
    }
}

void ClassRoomBoardDraw::onTouchesBegan(const Touch& touch) {
    if (canPick(duster_, touch.point)) {
        pickDuster();
    }
    if (const auto chalk = firstPickable(chalks_, touch.point)) {
        pickChalk(*chalk);
    }
    if (done_->visible() && canPick(done_, touch.point)) {
        markUsed(done_);
        done_->run(sequence(scaleTo(0.3, 0.9), scaleTo(0.2, 1)));
        audio().play("common put.mp3");
        Save();
        Random_Vocal();
        burstAt(director().winSize() / 2 + Vec2{0, 50});
    }
}

void ClassRoomBoardDraw::pickDuster() {
    drawing_ = false;
    audio().play("common put.mp3");
    duster_->stopActions();
    holdingDuster_ = true;
    duster_->setPicture("SRC_ZoomBoard_Duster_2.png");
    // True at the first pick-up only, as the writing is hidden from then on. Painting it a second
    // time would bring back what has been rubbed out.
    if (oldWriting_->visible()) {
        // From now on the dirt is the canvas's, so that the duster can rub it out.
        canvas_->paint(*oldWriting_);
        oldWriting_->hide();
    }
}

void ClassRoomBoardDraw::pickChalk(std::size_t chalk) {
    drawing_ = false;
    chalk_->setTint(kChalkColours.at(chalk));
    // A chalk may be caught in the middle of a hint hop, so all are put back in place. This has to
    // come before the marker takes over the picked chalk's position.
    for (std::size_t each = 0; each < chalks_.size(); ++each) {
        chalks_[each]->stopActions();
        chalks_[each]->setPosition(kChalks.at(each));
    }
    // The hint loop waits by turns in an action on the board and in a scheduled call, so both are
    // cancelled to end it. Stopping the board also drops a pending half-second delay from an
    // earlier pick, and the newest pick starts its own.
    board_->stopActions();
    unschedule("chalk hint");
    marker_->setPosition(chalks_[chalk]->position());
    audio().play("common put.mp3");
    board_->run(after(0.5, [this] { drawing_ = true; }));
}

void ClassRoomBoardDraw::onTouchesMoved(const Touch& touch) {
    const Vec2 finger = raisedTo(kFloor, touch.point);
    if (holdingDuster_) {
        wipe(touch, finger);
    }
    if (drawing_) {
        drawWithChalk(touch, finger);
    }
}

void ClassRoomBoardDraw::wipe(const Touch& touch, Vec2 finger) {
    duster_->setPosition(finger + kDusterLift);
    proxy_->setPosition(finger + kDusterLift);
    sound_.playEvery(0.75, "towel_face_clean.mp3", duster_);
    canvas_->stamp(*sponge_, strokePoints(*this, touch, kSpongeOffset));
    for (Sprite* mark : writing_) {
        if (proxy_->meets(mark)) {
            park(mark);
            // A parked mark is not met again, so each counts once. The test for equality lets the
            // board become clean a single time, even when this loop goes on to wipe a 31st mark.
            if (++wiped_ == kCleanAt) {
                boardIsClean();
            }
        }
    }
}

void ClassRoomBoardDraw::boardIsClean() {
    sound_.stop();
    successAt(director().winSize() / 2);
    Random_Vocal();
    // The finger may still be down. Clearing the flag stops the duster from following it and makes
    // the coming lift skip its duster part, which is why the duster is put home here.
    holdingDuster_ = false;
    markUsed(duster_);
    duster_->setPosition(kDusterHome);
    duster_->setPicture("SRC_ZoomBoard_Duster_1.png");
    // Removes the remains of the writing that the sponge did not reach.
    canvas_->clear();
    for (Sprite* chalk : chalks_) {
        makeAvailable(chalk);
    }
    scheduleOnce("chalk hint", 1, [this] { ChokEffect(); });
}

void ClassRoomBoardDraw::drawWithChalk(const Touch& touch, Vec2 finger) {
    sound_.playEvery(0.92, "write.mp3", writingClock_);
    // Shown for any move in drawing mode, even one outside the slate that leaves no chalk.
    done_->show();
    if (onSlate(finger)) {
        canvas_->stamp(*chalk_, strokePoints(*this, touch, kChalkOffset));
    }
}

void ClassRoomBoardDraw::onTouchesEnded(const Touch& /*touch*/) {
    if (std::exchange(holdingDuster_, false)) {
        sound_.stop();
        audio().play("Tool Entry & Exit 1.mp3");
        park(proxy_);
        duster_->setPosition(kDusterHome);
        duster_->setPicture("SRC_ZoomBoard_Duster_1.png");
        duster_->run(dusterHint(1, 0.3));
    }
    // drawing_ stays true after the lift, so the next touch goes on in the same colour without a
    // new pick.
    if (drawing_) {
        sound_.stop();
        makeAvailable(duster_); // now it can rub out chalk
    }
}

void ClassRoomBoardDraw::ChokEffect() {
    for (std::size_t chalk = 0; chalk < chalks_.size(); ++chalk) {
        chalks_[chalk]->run(sequence(wait(0.1 * static_cast<double>(chalk + 1)), hop(0.3, 10)));
    }
    // Waits 5 s here and 1 s in the schedule, so the chalks hop about every 6 s until one is
    // picked.
    board_->run(after(5, [this] { scheduleOnce("chalk hint", 1, [this] { ChokEffect(); }); }));
}

/// Keeps the chalk on its transparent ground, squeezed across as the board shows it. The picture is taken with the
/// scene at its full height, which then makes room for the banner again. If the file cannot be written, the earlier one
/// stays as it was and the classroom is told that there is no new picture to show.
void ClassRoomBoardDraw::Save() {
    RenderTexture picture{director().winSize()};
    {
        const FullHeightScene fullHeight;
        assets().forgetTextures();
        marker_->hide();
        settings()->HideSettingPanel();
        // Just the canvas's texture is painted, through a temporary sprite with the canvas's
        // position and the scene's scale. Board, chalks and buttons therefore stay out of the
        // picture.
        Sprite asShown;
        asShown.setTexture(canvas_->texture());
        asShown.setPosition(canvas_->position());
        asShown.setScale(scale());
        picture.paint(asShown);
        settings()->ShowSettingPanel();
    }
    // Holds whether the file was written, while the flag after it is set either way.
    state.IsZoomBoardPictureSaved = picture.saveToFile(director().writableFolder() / "avatar.png");
    state.IsZoomBoardViewDone = true;
    done_->run(after(1, [] { director().popScene(); }));
}

} // namespace game
