/*
 * Turns touches into work done with a tool. The shared base picks the tool up, moves it and a hit
 * proxy along with the finger, and sends it home on release; each tool decides what a pick-up and
 * a move do. Cloth and welder work while the finger moves. Hammer, glue bottle and brush let go of
 * the finger at a hit and carry on through timed actions, after which the tool is offered again or
 * the step finishes. Hint ring i stands for entry i of a tool's list, so the order of that list
 * must not change.
 */
#include "activities/music/repair/tool_steps.h"

#include <algorithm>

#include "activities/common/strokes.h"

namespace game {
namespace {

constexpr Vec2 kCarried{0, 55};
constexpr Vec2 kHammerHeld{30, -50};
/// From where a hammer is held at its handle's end to where it strikes.
constexpr Vec2 kHammerSwing{160, -170};
constexpr int kBlows = 3;
// Has to match the half-second tint in Repair::retire.
constexpr Seconds kGreying = 0.5;

/// A ring blinks as it turns, so it is shown while it turns rather than while it can be seen.
bool isShowing(const Sprite* ring) {
    return ring->busy();
}

} // namespace

// Home and tray picture are read from the tool as it stands now, so the step must be built while
// the tool is in its tray place with its tray picture.
ToolStep::ToolStep(Repair& repair, Sprite* tool, const Grip& grip)
    : RepairStep(repair), tool_(tool), home_(tool->position()), picture_(tool->picture()), grip_(grip) {}

void ToolStep::press(Vec2 finger) {
    if (!canPick(tool_, finger)) {
        return;
    }
    audio().play("common put.mp3");
    held_ = true;
    pickedAt_ = finger;
    stopBeckoning(tool_);
    repair_.settings()->HideSettingPanel();
    repair_.proxy()->setScale(grip_.proxyScale);
    onPicked();
}

void ToolStep::drag(Vec2 finger) {
    if (!held_) {
        return;
    }
    tool_->setPosition(finger + grip_.hold);
    repair_.proxy()->setPosition(finger + grip_.reach);
    onMoved(finger);
}

void ToolStep::release() {
    // A lift after letGo or retire must do nothing. Otherwise it would send the hammer home in the
    // middle of its swing.
    if (!std::exchange(held_, false)) {
        return;
    }
    repair_.settings()->ShowSettingPanel();
    repair_.toolSound().stop();
    audio().play("Tool Entry & Exit 1.mp3");
    park(repair_.proxy());
    repair_.rings().Hide_Round_Indication();
    onReleased();
    // Offering also stops the tool's actions, which ends the welder's endless flame pictures; left
    // running, they would replace the tray picture just restored.
    Repair::offer(tool_, home_);
}

void ToolStep::retire() {
    held_ = false;
    Repair::retire(tool_, home_);
    finish();
}

// The cloth.

Wipe::Wipe(Repair& repair, Sprite* cloth, Setup setup)
    : ToolStep(repair, cloth, {.hold = kCarried, .reach = kCarried}), setup_(std::move(setup)),
      wear_(setup_.rubsPerPicture) {}

void Wipe::onPicked() {
    for (std::size_t i = 0; i < setup_.spots.size(); ++i) {
        if (setup_.spots[i]->opacity() != 0) {
            repair_.rings().Show_Round_Indication(i, setup_.ringsAt.empty() ? setup_.spots[i]->position()
                                                                            : setup_.ringsAt.at(i));
        }
    }
}

void Wipe::onMoved(Vec2 /*finger*/) {
    // Rubbing away the last spot retires the cloth and begins the next step inside this loop. The
    // held() test then ends it.
    for (std::size_t i = 0; i < setup_.spots.size() && held(); ++i) {
        if (setup_.spots[i]->opacity() != 0 && repair_.proxy()->meets(setup_.spots[i])) {
            rub(i);
        }
    }
}

void Wipe::rub(std::size_t spot) {
    Sprite* dirt = setup_.spots[spot];
    if (setup_.showsSettings) {
        repair_.settings()->ShowSettingPanel();
    }
    repair_.toolSound().playEvery(0.79, "HV_towel.mp3", repair_.proxy());
    wear_.countRub(tool_);
    repair_.rings().hide(spot);
    if (!rubAway(dirt, setup_.step)) {
        return;
    }
    repair_.praiseAt(dirt->position());
    park(dirt);
    if (std::ranges::all_of(setup_.spots, [](const Sprite* each) { return each->opacity() == 0; })) {
        // After retire, release returns early, so the panel, picture and proxy are reset here. The
        // picture needs it most: the cloth's own onReleased is empty, which lets it stay grubby
        // between pick-ups.
        repair_.settings()->ShowSettingPanel();
        tool_->setPicture(picture_);
        park(repair_.proxy());
        retire();
    }
}

// The welder.

namespace {

constexpr Vec2 kWelderReach{-60, 105};
/// The tip of the flame, where the crack melts.
constexpr StrokeOffset kFlame{.withoutBanner = {-50, 100}, .withBanner = {-50, 20}};

} // namespace

Weld::Weld(Repair& repair, Sprite* welder, const Setup& setup)
    : ToolStep(repair, welder, {.hold = kCarried, .reach = kWelderReach, .proxyScale = 0.5}), crack_(setup.crack),
      marks_(setup.marks.begin(), setup.marks.end()), reached_(setup.marks.size()), needed_(setup.needed),
      tremble_(setup.tremble) {
    for (const Vec2 point : setup.seams) {
        seams_.push_back(repair.addSprite("Dummy.png", point, {.visible = false}));
    }
    brush_->setScale(0.5);
    brush_->setBlend(Blend::Erase);
}

void Weld::onPicked() {
    tool_->setPicture("MusicView_Use_Tool_WeldingMachin_1.png");
    // The crack goes onto the canvas at the first pick-up only. Painting it again would bring back
    // the parts already melted.
    if (!std::exchange(baked_, true)) {
        repair_.canvas()->paint(*crack_, kCentre - repair_.canvas()->size() / 2);
        crack_->hide();
    }
    // Starts the stroke at the new pick-up point, so that no line is melted across from where the
    // last one ended.
    lastFinger_ = pickedAt_;
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        if (!reached_[i]) {
            repair_.rings().Show_Round_Indication(i, marks_[i]);
        }
    }
}

void Weld::onMoved(Vec2 finger) {
    melt(lastFinger_, finger);
    lastFinger_ = finger;
    reachMarks();
    clearSeamPoint();
}

void Weld::onReleased() {
    ToolStep::onReleased();
    repair_.background()->setOpacity(kAvailable);
}

void Weld::melt(Vec2 from, Vec2 to) const {
    std::vector<Vec2> stamps = pointsBack(to, from, tremble_);
    if (stamps.empty()) {
        return;
    }
    const Vec2 flame = kFlame.now();
    const Vec2 corner = kCentre - repair_.canvas()->size() / 2;
    for (Vec2& stamp : stamps) {
        // Goes from finger to flame, then from scene to canvas coordinates. With the offset for no
        // banner, a finger at (400, 300) melts at (350, 400) in the scene, less the canvas's
        // corner.
        stamp = stamp + flame - corner;
    }
    repair_.canvas()->stamp(*brush_, stamps);
}

void Weld::reachMarks() {
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        if (repair_.proxy()->meets(repair_.rings()[i])) {
            reached_[i] = true;
            repair_.rings().hide(i);
            // Hiding is not enough, since meets is also used on invisible sprites such as the seam
            // points. A parked ring is out of the flame's way, and reached_ keeps it from being
            // shown at the next pick-up.
            park(repair_.rings()[i]);
        }
    }
}

void Weld::clearSeamPoint() {
    const auto seam = std::ranges::find_if(
        seams_, [this](const Sprite* point) { return !isParked(point) && repair_.proxy()->meets(point); });
    if (seam == seams_.end()) {
        return;
    }
    // The proxy's two-second wait serves as a timer: while it runs, further seam points do not
    // start the sound again.
    if (!repair_.proxy()->busy()) {
        repair_.proxy()->run(wait(2));
        repair_.toolSound().play("Electrical-Welding.mp3");
    }
    // The background's opacity doubles as a flag that the flame pictures are running, so they
    // start once per pick-up. Both onReleased and sealed must set it back, or the next pick-up
    // would show no flame.
    if (isAvailable(repair_.background())) {
        markUsed(repair_.background());
        tool_->run(forever(showPicture("MusicView_Use_Tool_WeldingMachin_2.png"), wait(0.1),
                           showPicture("MusicView_Use_Tool_WeldingMachin_3.png"), wait(0.1)));
    }
    park(*seam);
    // At most one seam point goes per move, and the count is kept between pick-ups. needed_ may be
    // lower than the number of points; being above it would leave the step without an end.
    if (++cleared_ == needed_) {
        sealed();
    }
}

void Weld::sealed() {
    repair_.rings().Hide_Round_Indication();
    repair_.settings()->ShowSettingPanel();
    repair_.praiseAt(kCentre);
    repair_.canvas()->clear();
    repair_.toolSound().stop();
    repair_.background()->setOpacity(kAvailable);
    park(repair_.proxy());
    tool_->stopActions();
    tool_->setPicture(picture_);
    retire();
}

// The hammer.

Hammer::Hammer(Repair& repair, Sprite* hammer, std::vector<Target> targets, bool showsSettings)
    : ToolStep(repair, hammer, {.hold = kHammerHeld, .reach = {-120, 100}}), targets_(std::move(targets)),
      showsSettings_(showsSettings) {}

void Hammer::onPicked() {
    blows_ = 0;
    tool_->setPicture("MusicView_Use_Hummer.png");
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (isAvailable(targets_[i].part)) {
            repair_.rings().Show_Round_Indication(i, targets_[i].part->position());
        }
    }
}

void Hammer::onMoved(Vec2 /*finger*/) {
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (isShowing(repair_.rings()[i]) && repair_.proxy()->meets(repair_.rings()[i])) {
            return hit(i);
        }
    }
}

void Hammer::hit(std::size_t target) {
    const Vec2 spot = repair_.rings()[target]->position();
    repair_.rings().Hide_Round_Indication();
    if (showsSettings_) {
        repair_.settings()->ShowSettingPanel();
    }
    park(repair_.proxy());
    letGo();
    markUsed(tool_);
    tool_->setPosition(spot + kHammerSwing);
    // A blow takes 0.3 + 0.1 = 0.4 s and leaves the angle as it was, so three end at 1.2 s. The
    // proxy's timer calls straightened at about 1.6 s. That leaves the last blow some 0.4 s for
    // its showsAfter; a longer one is cut off, because offering or retiring the hammer stops its
    // actions.
    tool_->run(repeat(
        kBlows, sequence(easeBackOut(rotateBy(0.3, 30)), rotateBy(0.1, -30), call([this, target] { blow(target); }))));
    repair_.proxy()->run(
        sequence(wait(0.4), sound("nail_hummer.mp3"), wait(1.2), call([this, target] { straightened(target); })));
}

void Hammer::blow(std::size_t target) {
    // Undoes the swing offset from hit: a ring at (500, 400) puts the hammer at (660, 230), and
    // the burst comes out at (500, 400) again.
    repair_.hammerBurst()->restartAt(tool_->position() - kHammerSwing);
    const int blow = ++blows_;
    if (targets_[target].showsAfter == 0) {
        return targets_[target].onBlow(blow);
    }
    // The blow's number is copied into the action, since blows_ may have moved on by the time it
    // runs.
    tool_->run(after(targets_[target].showsAfter, [this, target, blow] { targets_[target].onBlow(blow); }));
}

void Hammer::straightened(std::size_t target) {
    tool_->setPicture(picture_);
    markUsed(targets_[target].part);
    repair_.praiseAt(targets_[target].part->position());
    if (std::ranges::none_of(targets_, [](const Target& each) { return isAvailable(each.part); })) {
        // What follows waits for the hammer to have greyed.
        Repair::retire(tool_, home_);
        // Started after Repair::retire, which stops the hammer's actions and would cancel this
        // one. The step's own retire is not used because it finishes at once.
        tool_->run(after(kGreying, [this] { finish(); }));
        return;
    }
    Repair::offer(tool_, home_);
}

// The glue.

Glue::Glue(Repair& repair, Sprite* bottle, std::vector<Wound> wounds, std::function<void()> onGlued, Seconds nextAfter)
    : ToolStep(repair, bottle, {.hold = kCarried, .reach = kCarried}), wounds_(std::move(wounds)),
      onGlued_(std::move(onGlued)), nextAfter_(nextAfter) {}

void Glue::onPicked() {
    tool_->setPicture("MusicView_Use_Glu_Bottle.png");
    for (std::size_t i = 0; i < wounds_.size(); ++i) {
        if (isAvailable(wounds_[i].wound)) {
            repair_.rings().Show_Round_Indication(i, wounds_[i].wound->position());
        }
    }
}

void Glue::onMoved(Vec2 /*finger*/) {
    for (std::size_t i = 0; i < wounds_.size(); ++i) {
        if (isAvailable(wounds_[i].drop) && tool_->meets(repair_.rings()[i])) {
            return pour(i);
        }
    }
}

void Glue::pour(std::size_t wound) {
    Sprite* drop = wounds_[wound].drop;
    repair_.settings()->ShowSettingPanel();
    repair_.rings().Hide_Round_Indication();
    letGo();
    markUsed(tool_);
    tool_->setPosition(drop->position() + Vec2{101, 65});
    tool_->run(sequence(rotateBy(0.3, -90), call([this, drop, wound] {
                            drop->show();
                            audio().play("ToothPast_Drop.mp3");
                            drop->run(sequence(animate("MusicView_Use_Tool_Glue_%d.png", 1, 7, 0.1),
                                               call([this, wound] { glued(wound); })));
                        })));
}

void Glue::glued(std::size_t wound) {
    Sprite* sore = wounds_[wound].wound;
    Sprite* drop = wounds_[wound].drop;
    sore->run(fadeTo(2, 0));
    // Set after the fade is started so that the wound counts as glued right away: 200 is below the
    // 229 that isGlued allows. If the opacity were left to the fade, the check below would still
    // find the last wound unglued and offer the bottle again.
    sore->setOpacity(200);
    drop->run(fadeTo(5, 0));
    tool_->setPicture(picture_);
    tool_->setRotation(0);
    repair_.praiseAt(drop->position());
    if (std::ranges::all_of(wounds_, [](const Wound& each) { return isGlued(each.wound); })) {
        tool_->stopActions();
        // Must hold a callable, as an empty std::function throws when called. The bottle is
        // neither sent home nor greyed in this branch, so it stays by the last wound unless the
        // callback deals with it.
        onGlued_();
        tool_->run(after(nextAfter_, [this] { finish(); }));
    } else {
        Repair::offer(tool_, home_);
    }
}

// The brush.

Brush::Brush(Repair& repair, Sprite* brush, std::vector<Sprite*> smudges)
    : ToolStep(repair, brush, {.hold = kCarried, .reach = {0, 60}}), smudges_(std::move(smudges)) {}

void Brush::onPicked() {
    tool_->setPicture("MusicView_Use_Buch_1.png");
    for (std::size_t i = 0; i < smudges_.size(); ++i) {
        if (smudges_[i]->visible()) {
            repair_.rings().Show_Round_Indication(i, smudges_[i]->position());
        }
    }
}

void Brush::onMoved(Vec2 /*finger*/) {
    for (std::size_t i = 0; i < smudges_.size(); ++i) {
        if (isShowing(repair_.rings()[i]) && repair_.proxy()->meets(repair_.rings()[i])) {
            return stroke(i);
        }
    }
}

void Brush::stroke(std::size_t smudge) {
    Sprite* spot = smudges_[smudge];
    repair_.settings()->ShowSettingPanel();
    repair_.rings().Hide_Round_Indication();
    letGo();
    markUsed(tool_);
    tool_->setPosition(spot->position());
    // Hidden before the animation rather than after it, because visibility is the record of what
    // is left to brush.
    spot->hide();
    const auto cleaned = [this, spot] { repair_.praiseAt(spot->position()); };
    const auto after = [this] {
        tool_->setPicture(picture_);
        if (std::ranges::none_of(smudges_, &Sprite::visible)) {
            return retire();
        }
        Repair::offer(tool_, home_);
    };
    // The praise comes after 0.7 s and the closing check after 1.3 s, when the brush is back at
    // scale 1.
    tool_->run(sequence(scaleTo(0.5, {1.2, 0.9}), showPicture("MusicView_Use_Buch_2.png"), wait(0.2),
                        sound("common put.mp3"), call(cleaned), easeBackIn(scaleTo(0.4, 1.5)), scaleTo(0.2, 1),
                        call(after)));
}

} // namespace game
