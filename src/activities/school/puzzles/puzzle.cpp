/*
 * Gives the puzzles their table top, a staggered entrance, a looping drag hint and a timed exit.
 * scheduleHint has to come before dismissHint, since it sets the ghost_ that dismissHint stops and
 * parks.
 */
#include "activities/school/puzzles/puzzle.h"

namespace game {

Puzzle::Puzzle() : Activity(100), background_(addSprite("Puzzle_Puzzle_BG.png", kCentre)) {}

void Puzzle::addBoardAndTray() {
    addSprite("MV_Sub_Level_Panle.png", {853, 453})->setScale({1.45, 1});
    addSprite("MV_Sub_Level_Popup.png", {380, 455})->setScale({0.9, 1});
}

void Puzzle::viewStart(std::span<Sprite* const> targets, std::span<Sprite* const> sources) {
    for (std::size_t row = 0; row < targets.size(); ++row) {
        const Seconds delay = 0.1 * static_cast<double>(row);
        targets[row]->run(sequence(wait(delay), sound("Tool Entry & Exit 1.mp3"), popIn(0.3)));
        sources[row]->run(sequence(wait(delay), popIn(0.3)));
    }
}

void Puzzle::scheduleHint(Sprite* ghost, Vec2 target) {
    ghost_ = ghost;
    scheduleOnce("hint", 1, [this, target] { PanelHint(target); });
}

void Puzzle::PanelHint(Vec2 target) {
    ghost_->setScale(1);
    // ghost_->position() is read while the sequence is being built, so placeAt leads back to the
    // start and not to the target. The opening fadeTo undoes the 150 on which the last round
    // ended.
    ghost_->run(forever(fadeTo(0, 255), together(moveTo(2, target), fadeTo(2, 70)),
                        together(fadeTo(0.3, 150), easeBackOut(scaleTo(0.3, 1.7))), scaleTo(0, 1),
                        placeAt(ghost_->position())));
}

void Puzzle::dismissHint() {
    unschedule("hint");
    ghost_->stopActions();
    park(ghost_);
}

void Puzzle::leaveSolved(Seconds pause, std::function<void()> flourish) {
    // With a pause of 0.5 the finale comes at 0.5 seconds and the scene is popped at about 1.5.
    background_->run(sequence(after(pause, [this] { finale(); }), call(std::move(flourish)),
                              after(1, [] { director().popScene(); })));
}

} // namespace game
