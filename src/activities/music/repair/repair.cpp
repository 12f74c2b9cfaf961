/*
 * Runs a close-up repair as a queue of steps, with touches going to one step at a time. A press
 * goes first to the done button if it is showing and hit, otherwise to the current step; moves and
 * lifts concern the step alone. When a step finishes, the next one begins at once, inside the same
 * call. No step gets touches until the queue is started, and past the last one just the done
 * button responds.
 */
#include "activities/music/repair/repair.h"

namespace game {
namespace {

constexpr double kFingerFloor = 160;
constexpr std::size_t kRingCount = 8;
constexpr Vec2 kDropArrow{924, 295};

} // namespace

void RepairStep::finish() {
    // Finished steps stay in the repair's list, so the step that calls this still exists when the
    // call returns.
    repair_.nextStep();
}

Repair::Repair(int repaired, int binZ, int arrowZ)
    : Activity(100), repaired_(repaired), binZ_(binZ), arrowZ_(arrowZ),
      done_(addSprite("CommonDoneButton.png", {750, 699}, {.z = 100, .visible = false})),
      rings_(*this, kRingCount, 10, HintRings::Style::Winking), hand_(*this, {.z = 30}) {
    done_->run(forever(pulse(0.3, 0.9)));
    addSprite("MV_Transprant_Image.png", kCentre);
    addSprite("MV_Sub_Level_Panle.png", {902, 453});
    addSprite("MV_Sub_Level_Popup.png", {414, 454});
}

void Repair::addEffects(bool hammer) {
    proxy_ = addHitProxy(*this);
    proxy_->setZ(-1011);
    addBursts();
    if (hammer) {
        hammerBurst_ = addParticles("HammerParticle.plist", ParkedPosition, 50);
        hammerBurst_->stop();
    }
    arrow_ = addDropArrow(*this, kDropArrow, {.z = arrowZ_, .visible = false});
    arrow_->run(dipAndRise());
    canvas_ = add<RenderTexture>(kDesignSize);
    canvas_->setPosition(kCentre);
    canvas_->setZ(20);
}

Sprite* Repair::addTool(const char* picture, Vec2 home, bool growsIn) {
    Sprite* tool = addSprite(picture, home, {.z = 50, .scale = 0, .opacity = kUnavailable});
    tools_.push_back(tool);
    if (growsIn) {
        // The tool is already in the list here, so the first waits 0.2 s and the third 0.6 s.
        tool->run(sequence(wait(0.2 * static_cast<double>(tools_.size())), popIn(0.3)));
    }
    return tool;
}

void Repair::offer(Sprite* tool, Vec2 home) {
    tool->stopActions();
    makeAvailable(tool);
    tool->setPosition(home);
    tool->run(forever(swell(0.5, 0.3)));
}

void Repair::retire(Sprite* tool, Vec2 home) {
    tool->stopActions();
    tool->setPosition(home);
    markUsed(tool);
    tool->run(tintTo(0.5, Color::grey(50)));
}

void Repair::clearTray() const {
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        tools_[i]->run(sequence(wait(0.1 * static_cast<double>(i + 1)), popOut(0.3)));
    }
}

void Repair::clearTray(Seconds delay) const {
    for (Sprite* tool : tools_) {
        tool->run(sequence(wait(delay), popOut(0.3)));
    }
}

void Repair::start() {
    nextStep();
}

void Repair::nextStep() {
    // The counter runs one ahead of the index: the first call makes it 1 and begins steps_[0].
    // With three steps, the fourth call makes it 4, current() gives null and touches reach no
    // step.
    ++next_;
    if (RepairStep* step = current()) {
        step->begin();
    }
}

void Repair::onTouchesBegan(const Touch& touch) {
    if (done_->visible() && done_->holds(touch.point)) {
        // Returning here keeps the same tap from also reaching the step as a press.
        return tapDone();
    }
    if (RepairStep* step = current()) {
        step->press(touch.point);
    }
}

void Repair::onTouchesMoved(const Touch& touch) {
    if (RepairStep* step = current()) {
        step->drag(raisedTo(kFingerFloor, touch.point));
    }
}

void Repair::onTouchesEnded(const Touch& /*touch*/) {
    if (RepairStep* step = current()) {
        step->release();
    }
}

void Repair::tapDone() {
    audio().play("common put.mp3");
    done_->hide();
    finale();
    state.IsMusicToolsRepaired.at(repaired_) = true;
    // A colour chosen in the last two seconds brings the button back, but the instrument goes back only once.
    if (!std::exchange(handedBack_, true)) {
        background_->run(sequence(wait(2), call([] { director().popScene(); })));
    }
}

} // namespace game
