/*
 * Builds the sprites that the routine's steps share and gives the shelf tools their common
 * handling of touches. A press on the tool sets `held_`; while that is set, a drag moves the tool
 * and then lets the subclass test whether it has reached its goal. A subclass whose work is done
 * calls `letGo`, which clears `held_`, so the finger still on the screen no longer moves the tool
 * or sends it home. If the finger lifts earlier, `release` undoes the pick-up and makes the tool
 * beckon again.
 */
#include "activities/home/bathroom/bathroom.h"

namespace game {
namespace {

constexpr std::array<Vec2, 19> kDropPoints{{{375, 737},
                                            {348, 668},
                                            {460, 738},
                                            {550, 737},
                                            {411, 671},
                                            {505, 660},
                                            {698, 743},
                                            {626, 731},
                                            {679, 687},
                                            {586, 670},
                                            {644, 617},
                                            {562, 600},
                                            {462, 612},
                                            {381, 605},
                                            {521, 557},
                                            {617, 552},
                                            {421, 570},
                                            {492, 513},
                                            {570, 535}}};
// Measured within the brush's own picture, since the paste and the foam are its children and
// travel with it.
constexpr Vec2 kOnTheBristles{42, 71};

// Fills the character's number into a picture name, so the names passed in need a %d.
std::string own(const char* pattern) {
    return numbered(pattern, state.WhichCharacter);
}

} // namespace

CloseUpFace::CloseUpFace(Node& room) {
    room.addSprite(own("Brushview_Char%d_Face.png"), {512, 508});
    room.addSprite(own("Brushview_Char%d_EB.png"), {512, 508})->run(blinkEyes());
    mouth = room.addSprite(own("Brushview_Char%d_Theeth.png"), {512, 520}, {.visible = false});
    plaque = room.addSprite("BrushView_Theeth_Dirt.png", {515, 519}, {.opacity = 0});
    tongueDirt = room.addSprite("BrushView_Taunge_Dirt.png", {509, 484}, {.visible = false});
    foam = room.addSprite("BrushView_Use_Foam_Theeth.png", {512, 520}, {.opacity = 0});
    spit = room.addSprite("BrushView_WaterThrow_1.png", {511, 373}, {.z = 1, .visible = false});
    // The drops fall from the start, but unseen at opacity 0. The loop switches only their
    // visibility, while the spray raises their opacity, so neither disturbs the other.
    for (const Vec2 point : kDropPoints) {
        Sprite* drop =
            room.addSprite("BrushView_water_drop.png", point, {.scale = 0.5, .opacity = 0, .visible = false});
        drops.push_back(drop);
        // The drop is already in the list here, so the first waits 0.02 s and the nineteenth 0.38
        // s. The wait is part of the loop, so the drops drift further apart with each round
        // instead of falling in step.
        drop->run(forever(wait(0.02 * static_cast<double>(drops.size())), appear(), moveBy(2, {0, -50}), vanish(),
                          placeAt(point)));
    }
}

void CloseUpFace::showMouth(const char* pattern) const {
    mouth->setPicture(own(pattern));
    mouth->show();
}

Bathroom::Bathroom(Activity& owner, std::function<void()> onStepDone)
    : activity(owner), stepDone(std::move(onStepDone)) {
    // Until the brush is laid there, this is the grey shape that shows where it goes.
    sinkBrush = activity.addSprite("BrushView_UseTool_1.png", {573, 312}, {.z = 20, .opacity = 150, .visible = false});
    // This pulse runs until `Toothbrush::lieDown` stops it and restores the white tint.
    sinkBrush->run(forever(tintTo(0.3, Color::grey(70)), tintTo(0.3, Color::grey(100))));
    paste = sinkBrush->addSprite("BrushView_Tube_Cream.png", kOnTheBristles, {.visible = false});
    brushFoam = sinkBrush->addSprite("BrushView_Use_Foam_On_Brush.png", kOnTheBristles, {.visible = false});
    towelInHand = activity.addSprite("Brushview_UseTool_5_1.png", ParkedPosition, {.z = 30}); // under the bursts
    activity.addBursts();
    bubbles = activity.addParticles("brush_bubble.plist", {511, 514}, 30);
    bubbles->stop();
}

// Anchored at the middle of its bottom edge, the tool grows and stretches upwards from where it
// stands. It starts at scale 0 for `popIn`.
ShelfTool::ShelfTool(Bathroom& room, const char* picture, Vec2 home, int z)
    : BathroomStep(room),
      tool_(room.activity.addSprite(picture, home, {.z = z, .anchor = {0.5, 0}, .scale = 0, .opacity = kUnavailable})),
      home_(home), picture_(picture), z_(z) {}

void ShelfTool::addStand(const char* back, Vec2 backPosition, const char* front, Vec2 frontPosition) {
    stand_ = {room_.activity.addSprite(back, backPosition, {.visible = false}),
              room_.activity.addSprite(front, frontPosition, {.z = 1, .visible = false})};
}

void ShelfTool::arrive(Seconds delay) {
    // The stand is read when the tool appears, not now; for a tool without one the list is empty
    // and nothing happens.
    const auto showStand = [this] {
        for (Sprite* part : stand_) {
            part->show();
        }
    };
    tool_->run(sequence(wait(delay), sound("common put.mp3"), call(showStand), popIn(0.3)));
}

void ShelfTool::ToolEffect() {
    // Each stretch takes twice `half`, up and down again, so one round of the loop lasts 0.6 + 0.4
    // + 3 = 4 seconds.
    const auto stretch = [](Seconds half) { return sequence(easeBackOut(scaleTo(half, {1, 1.1})), scaleTo(half, 1)); };
    makeAvailable(tool_);
    stopBeckoning(tool_);
    tool_->show();
    tool_->run(forever(stretch(0.3), stretch(0.2), wait(3)));
}

void ShelfTool::press(Vec2 finger) {
    if (canPick(tool_, finger)) {
        audio().play("common tap.mp3");
        held_ = true;
        stopBeckoning(tool_);
        tool_->setZ(20);
        onPicked(finger);
    }
}

void ShelfTool::drag(Vec2 finger) {
    if (held_) {
        // The position is set before the hook runs, so a subclass can test the tool where it now
        // is, or move it elsewhere as the spray does.
        tool_->setPosition(finger - Vec2{0, 80});
        onCarried(finger);
    }
}

void ShelfTool::release() {
    // Reads and clears the flag in one go. After `letGo` it is already false, so a tool that has
    // finished is not put back in the middle of its closing animation.
    if (std::exchange(held_, false)) {
        room_.sound.stop();
        onDropped();
        putBack();
        tool_->setZ(z_);
        // Has to follow `putBack`, whose `stopActions` would end the new stretching at once.
        ToolEffect();
    }
}

void ShelfTool::letGo() {
    held_ = false;
    markUsed(tool_);
}

void ShelfTool::putBack() {
    // Stops first, or a running picture loop would soon replace the picture set on the next line.
    // Rotation, visibility and z-order are left to the caller.
    tool_->stopActions();
    tool_->setPicture(picture_);
    tool_->setPosition(home_);
}

} // namespace game
