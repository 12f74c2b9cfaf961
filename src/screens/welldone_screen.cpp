/*
 * Saves the result as soon as the layer is built, then lays out the scene in its hidden state:
 * transparent, folded to no width, scaled to 0 or moved up out of place. One second later
 * `Call_Effect` brings these pieces in, and after another second the stars land or, on a failure,
 * the empty frames twist in. The backdrop serves as a lock shared by home and replay, so that just
 * one of them can leave the screen.
 */
#include "screens/welldone_screen.h"

#include "app/build_settings.h"
#include "app/native_bridge.h"
#include "screens/screen_layer.h"

namespace game {
namespace {

constexpr std::array<Vec2, 3> kStarPoints{{{516, 321}, {437, 336}, {593, 336}}};
// One point per child, in the portrait's own coordinates; child `who` uses index `who - 1`.
constexpr std::array<Vec2, kChildCount> kEyeballs{{{111, 199}, {106, 209}, {103, 205}, {108, 198}}};
constexpr std::array<Vec2, 2> kTearDucts{{{96, 193}, {124, 195}}};
constexpr double kPanelDrop = 700;

// Winning level n opens n + 1 and makes it the story level. The last level has no successor, hence
// the guard.
void saveProgress(int level, bool success) {
    ++state.LevelRateCount;
    if (success && level != kLastLevel) {
        NativeBridge::SetUserDefaultInt(keys::levelIsOpen(level + 1), 1);
        NativeBridge::SetUserDefaultInt(keys::kStoryLevel, level + 1);
    }
    if (level == kLastHomeLevel) {
        NativeBridge::SetUserDefaultBool(keys::kChildHasChanged, false);
        NativeBridge::SetUserDefaultInt(keys::levelIsOpen(kFirstSchoolLevel), 1);
    }
    if (level == kLastLevel) {
        NativeBridge::SetUserDefaultBool(keys::kAllLevelsComplete, true);
    }
}

// The four turns add up to zero, so the endless loop does not drift: `wave(7, 9)` goes through 7,
// 0, -9 and back to 0 in four seconds.
Action wave(double out, double back) {
    return forever(rotateBy(1, out), rotateBy(1, -out), rotateBy(1, -back), rotateBy(1, back));
}

Sprite* addChildPortrait(Node& layer, int who, bool happy) {
    const auto own = [who](const char* pattern) { return numbered(pattern, who); };
    Sprite* child = layer.addSprite(own(happy ? "WellDone_Char_%d_Louge_Smile.png" : "WellDone_Char_%d_Sad.png"),
                                    {501, 375}, {.anchor = {0.5, 0.05}, .scale = 0});
    child->addSprite(own("WellDone_Char_%d_Eye_whitePart.png"), child->middle(), {.z = -1});
    child->addSprite(own("WellDone_Char_%d_EyeBall.png"), kEyeballs.at(who - 1), {.z = -1});
    if (!happy) {
        for (const Vec2 duct : kTearDucts) {
            child->addParticles("Cry_DropParticle.plist", duct);
        }
    }
    child->addSprite(own("WellDone_Char_%d_EyeBlink.png"), child->middle(), {.visible = false})->run(blinkEyes(0.1));
    // Every child gets the goggles, but they show on child 1 alone.
    child->addSprite("WellDone_Char_1_Gogles.png", child->middle(), {.visible = who == 1});
    child->addSprite(own("WellDone_Char_%d_Left_Hand.png"), {26, 60}, {.anchor = {1, 0}})->run(wave(7, 9));
    child->addSprite(own("WellDone_Char_%d_Right_Hand.png"), {187, 40}, {.anchor = {0.05, 0.17}})->run(wave(8, 7));
    return child;
}

Sprite* addFoldedButton(Node& layer, const char* picture, Vec2 position) {
    Sprite* button = layer.addSprite(picture, position);
    // No width but full height, so that `popIn` later unfolds the button sideways.
    button->setScale({0, 1});
    return button;
}

Action pressDown() {
    return sequence(easeBackOut(scaleTo(0.3, 0.9)), scaleTo(0.2, 1));
}

} // namespace

WelldoneScreen::WelldoneScreen() {
    // `success_` is a member initialiser and so is already set here. It is a copy, which still
    // holds the result when `leaveBy` clears `IsWellDone`.
    saveProgress(state.WhichLevel, success_);

    backdrop_ = addSprite("WellDone_Transprant.png", kCentre);
    sky_ = addParticles("SkyParticle.plist", {514, 458});
    sky_->stop();
    light_ = addSprite("Welldone_Round_Light.png", {513, 454}, {.opacity = 0});
    light_->run(radiate());
    ring_ = addSprite("Welldone_Char_Round.png", {513, 454}, {.opacity = 0});
    ring_->run(spin(10));
    child_ = addChildPortrait(*this, state.WhichCharacter, success_);
    for (int i = 0; i < 3; ++i) {
        frames_[i] = addSprite(numbered("WellDone_Star_Back_%d.png", i + 1), kStarPoints[i], {.opacity = 0});
        stars_[i] = addSprite(numbered("WellDone_Star_%d.png", i + 1), kStarPoints[i], {.opacity = 0});
    }
    // Starts at 656 + 700 = 1356; `Call_Effect` moves it down by the same 700, so both must use
    // `kPanelDrop`.
    textPanel_ = addSprite("WellDone_TextPanle.png", {511, 656 + kPanelDrop});
    textPanel_->addSprite(success_ ? "WellDone_Text.png" : "WllDone_LevelFail.png", {310, 111});
    home_ = addFoldedButton(*this, "SettingItem2.png", {376, 235});
    replay_ = addFoldedButton(*this, "Setting_Replay.png", {509, 235});
    share_ = addFoldedButton(*this, "MS_Share.png", {647, 235});
    addBottomStrip(*this);

    scheduleOnce("effects", 1, [this] { Call_Effect(); });
}

void WelldoneScreen::Call_Effect() {
    sky_->restart();
    light_->run(fadeTo(1, 255));
    ring_->run(sequence(fadeTo(1, 255), sound("cheer.mp3")));
    child_->run(sequence(wait(1), popIn(0.3)));
    // The endless hop has to come last in the sequence, since nothing after it would ever run.
    textPanel_->run(sequence(easeBackOut(moveBy(1, {0, -kPanelDrop})), forever(hop(5, 10))));
    home_->run(popIn(0.3));
    replay_->run(sequence(wait(0.2), popIn(0.3)));
    share_->run(sequence(wait(0.4), popIn(0.3)));
    if (success_) {
        audio().play("success_level_pop_up.mp3");
    }
    run(after(1, [this] { success_ ? landStars() : twistInEmptyFrames(); }));
}

void WelldoneScreen::landStars() {
    for (int i = 0; i < 3; ++i) {
        frames_[i]->run(sequence(wait(0.1 * (i + 1)), fadeTo(0.2, 255)));
        stars_[i]->setScale(15);
        // The stars start 0.3, 0.6 and 0.9 s in and shrink from 15 times their size for 0.3 s, so
        // they land at 0.6, 0.9 and 1.2 s. Their frames are fully visible by 0.3, 0.4 and 0.5 s,
        // each ahead of its star.
        stars_[i]->run(sequence(wait(0.3 * (i + 1)), together(fadeTo(0.2, 255), scaleTo(0.3, 1)), sound("star.mp3")));
    }
}

void WelldoneScreen::twistInEmptyFrames() {
    for (int i = 0; i < 3; ++i) {
        // Turns 10 degrees one way and back again, so the frame ends straight.
        frames_[i]->run(
            sequence(wait(0.1 * (i + 1)), together(rotateBy(0.2, -10), fadeTo(0.2, 255)), rotateBy(0.1, 10)));
    }
}

void WelldoneScreen::onTouchesBegan(const Touch& touch) {
    if (isAvailable(backdrop_) && home_->holds(touch.point)) {
        leaveBy(home_, [] {
            state.IsComeFromLevel = true;
            goTo(Screen::Loading);
        });
    } else if (isAvailable(backdrop_) && replay_->holds(touch.point)) {
        leaveBy(replay_, replayLevel);
    } else if (!share_->busy() && share_->holds(touch.point)) {
        audio().play("common tap.mp3");
        share_->run(pressDown());
        NativeBridge::getInstance()->openShareGameLink(settings::kStorePage);
    }
}

// The lock is set at once, but the route runs only after the 0.5 s press animation, with
// `IsWellDone` already cleared. The route is a plain function pointer, so a lambda passed here
// cannot capture anything.
void WelldoneScreen::leaveBy(Sprite* button, void (*route)()) {
    markUsed(backdrop_);
    audio().play("common tap.mp3");
    button->run(sequence(pressDown(), call([route] {
                             state.IsWellDone = false;
                             route();
                         })));
}

} // namespace game
