/*
 * Takes the brush from its stand to the basin, puts paste on it, brushes the teeth and brings it
 * back. Two sprites play the brush: the shelf tool is hidden once it arrives, and the room's sink
 * brush takes its place until the end. The paste and the foam are children of that second sprite.
 * Brushing counts strokes to drive the foam, the plaque and the bar, then hands the brush to the
 * basin and waits for its callback.
 */
#include "activities/home/bathroom/tooth_care.h"

namespace game {
namespace {

constexpr Rect kBrushGoal{{464, 275}, {90, 50}};
constexpr Rect kTubeGoal{{367, 320}, {71, 30}};
constexpr int kStrokesNeeded = 250;

} // namespace

Toothbrush::Toothbrush(Bathroom& room) : ShelfTool(room, "Brushview_PanelTool_1.png", {190, 249}) {
    addStand("Brushview_Brush_Back_Part.png", {191, 424}, "Brushview_Brush_Stand.png", {190, 424});
}

// Shows the grey shape as the goal; dropping the brush too soon hides it again.
void Toothbrush::onPicked(Vec2 /*finger*/) {
    room_.sinkBrush->show();
}

void Toothbrush::onCarried(Vec2 /*finger*/) {
    if (tool_->meets(kBrushGoal)) {
        // Ends the hold before the flight, so further drags cannot pull the brush off its path or
        // start it twice.
        letGo();
        tool_->run(sequence(together(moveTo(0.3, room_.sinkBrush->position() + Vec2{100, -90}), rotateTo(0.3, -45)),
                            call([this] { lieDown(); })));
    }
}

void Toothbrush::onDropped() {
    room_.sinkBrush->hide();
}

void Toothbrush::lieDown() {
    // The hidden tool goes back to its stand, because `Brushing::returnToStand` later aims at its
    // position and shows it there.
    putBack();
    tool_->setRotation(0);
    tool_->hide();
    room_.sinkBrush->stopActions();
    room_.sinkBrush->setTint(kWhite);
    markUsed(room_.sinkBrush);
    room_.activity.praiseAt(room_.sinkBrush->position());
    room_.stepDone();
}

Toothpaste::Toothpaste(Bathroom& room) : ShelfTool(room, "Brushview_PanelTool_2.png", {907, 163}, 13) {}

void Toothpaste::onPicked(Vec2 /*finger*/) {
    tool_->setPicture("BrushView_Tube_Anim_2_1.png");
}

void Toothpaste::onCarried(Vec2 /*finger*/) {
    if (!tool_->meets(kTubeGoal)) {
        return;
    }
    letGo();
    tool_->setPosition({525, 318});
    // Timed on the background, apart from the tool's own sequence. The sound starts after 0.5 s
    // and the paste appears after 1.3 s, while the tube is still being squeezed.
    room_.background->run(after(0.5, [this] { room_.sound.play("ToothPast_Drop.mp3"); }));
    room_.paste->run(sequence(wait(1.3), appear()));
    tool_->run(sequence(animate("BrushView_Tube_Anim_2_%d.png", 1, 8, 0.2), call([this] {
                            room_.sound.stop();
                            putBack();
                            room_.activity.praiseAt(room_.sinkBrush->position() - Vec2{120, 0});
                            room_.stepDone();
                        })));
}

// The bar is a child of the groove and is placed relative to it. The groove stays at opacity 0
// until the step begins.
Brushing::Brushing(Bathroom& room, Sprite& standingBrush)
    : BathroomStep(room), standingBrush_(standingBrush),
      groove_(room.activity.addSprite("common_progressbarBack.png", {152, 630}, {.z = 30, .opacity = 0})),
      bar_(groove_->add<ProgressBar>("common_progressbarFront.png")), hand_(room.activity, {.z = 30, .rotation = -45}) {
    bar_->setPosition(groove_->middle() + Vec2{0, 4});
}

void Brushing::begin() {
    groove_->run(fadeTo(0.5, 255));
    makeAvailable(brush_);
    CallIndication();
}

void Brushing::press(Vec2 finger) {
    if (canPick(brush_, finger)) {
        audio().play("common tap.mp3");
        held_ = true;
        brush_->setPicture("BrushView_UseTool_1_1.png");
        room_.paste->hide();
        hand_.dismiss();
    }
}

void Brushing::drag(Vec2 finger) {
    if (held_) {
        brush_->setPosition(finger + Vec2{0, 30});
        // The proxy stands for the bristles, which lie to the left of the finger.
        room_.proxy->setPosition(finger + Vec2{-165, 30});
        // The foam can be met although it starts at opacity 0; it marks the area to brush.
        if (room_.proxy->meets(room_.face.foam)) {
            stroke();
        }
    }
}

void Brushing::release() {
    // False once `finish` has ended the hold, so the brush on its way to the basin is not sent
    // back to rest. Strokes made so far are kept for the next try.
    if (std::exchange(held_, false)) {
        brush_->setPicture("BrushView_UseTool_1.png");
        brush_->setPosition(rest_);
        room_.paste->show();
        CallIndication();
    }
}

// One drag event over the teeth counts as one stroke, so progress depends on movement, not on
// time.
void Brushing::stroke() {
    room_.sound.playEvery(0.73, "tooth_brush.mp3", room_.proxy);
    ++strokes_;
    room_.face.mouth->show();
    // The count serves directly as opacity: after 100 strokes the foam is at 100, the plaque at
    // 156 and the bar at 40.4 percent. `kStrokesNeeded` must therefore not exceed 255, or the
    // opacities would leave their range.
    room_.face.foam->setOpacity(strokes_);
    room_.face.plaque->setOpacity(256 - strokes_);
    bar_->setPercent(100.0 * (strokes_ + 1) / kStrokesNeeded);
    if (strokes_ == kStrokesNeeded) {
        finish();
    }
}

void Brushing::finish() {
    bar_->run(fadeTo(0.5, 0));
    groove_->run(fadeTo(0.5, 0));
    room_.sound.stop();
    room_.bubbles->restart();
    // The last stroke leaves the foam at 250 and the plaque at 6, so both are set to their end
    // values here.
    room_.face.foam->setOpacity(255);
    room_.face.plaque->setOpacity(0);
    park(room_.proxy);
    room_.activity.praiseAt(room_.face.foam->position());

    // Must happen before the brush moves, or the next drag would put it back under the finger.
    held_ = false;
    markUsed(brush_);
    brush_->setPicture("BrushView_UseTool_1.png");
    brush_->run(together(moveTo(0.5, {673, 300}), rotateBy(0.5, -25)));
    room_.brushFoam->show();
    room_.basin.receive(brush_);
    // The foam on the brush is what gets washed off; the return starts when the tap has been
    // closed.
    room_.basin.rinse(room_.brushFoam, [this] { returnToStand(); });
}

void Brushing::returnToStand() {
    const auto arrive = [this] {
        standingBrush_.show();
        room_.activity.successAt(standingBrush_.position());
        room_.basin.settle();
        room_.stepDone();
    };
    // The flying brush vanishes and `arrive` then shows the standing one, which completes the swap
    // begun in `Toothbrush::lieDown`.
    brush_->run(
        sequence(wait(0.3), moveBy(0.2, {0, 100}), call([this] { brush_->setZ(10); }),
                 together(easeBackIn(moveTo(0.5, standingBrush_.position() + Vec2{100, 250})), rotateTo(0.5, 90)),
                 vanish(), call(arrive)));
}

} // namespace game
