/*
 * Plays a fixed routine of steps one at a time and passes touches to the current one. The tools
 * arrive first; two seconds later the first step begins, and the room's callback leads to each
 * further one.
 */
#include "activities/home/brush_view.h"

namespace game {

BrushView::BrushView() : Activity(10) {
    state.WhichLevel = 1;
    room_.ring = room_.basin.addRing();
    scheduleOnce("start", 0.5, [this] { view_Start(); });
}

void BrushView::view_Start() {
    Seconds delay = 0;
    for (ShelfTool* tool :
         std::array<ShelfTool*, 6>{&toothbrush_, &toothpaste_, &glass_, &tongueCleaner_, &spray_, &towel_}) {
        // The first tool arrives after 0.1 s, the sixth after 0.6 s.
        tool->arrive(delay += 0.1);
    }
    room_.background->run(after(2, [this] { beginNextStep(); }));
}

void BrushView::beginNextStep() {
    if (nextStep_ == routine_.size()) {
        finale();
        room_.background->run(after(1, [this] { ViewComplete(); }));
    } else {
        step_ = routine_.at(nextStep_++);
        step_->begin();
    }
}

void BrushView::onTouchesBegan(const Touch& touch) {
    // Null until the first step begins; the basin answers even then.
    if (step_) {
        step_->press(touch.point);
    }
    room_.basin.press(touch.point);
}

void BrushView::onTouchesMoved(const Touch& touch) {
    if (step_) {
        step_->drag(raisedTo(200, touch.point));
    }
}

void BrushView::onTouchesEnded(const Touch& /*touch*/) {
    if (step_) {
        step_->release();
    }
}

} // namespace game
