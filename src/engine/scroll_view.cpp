/*
 * Slides one column node up and down behind a box that clips it, and turns drags into scrolling or
 * button events. A touch passes through began, moved and ended, which share the pressed button,
 * the last height and the latest step. The column's offset runs from `topOffset()`, where its top
 * shows, up to 0, where its bottom shows: a view 400 high over a column of 1000 goes from -600 to
 * 0. Dragging may leave that range, and lifting the finger glides back into it.
 */
#include "engine/scroll_view.h"

#include "engine/actions.h"
#include "engine/sprite.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr double kScrollThreshold = 12; // a child's tap wobbles
constexpr double kFlingSteps = 10;
constexpr Seconds kFlingMemory = 0.1;
constexpr Seconds kSettleTime = 0.6;

} // namespace

// The column is at least as tall as the view, so `topOffset()` is never above 0 and the clamp in
// `withinEnds` has its bounds in order.
ScrollView::ScrollView(Size viewSize, double innerHeight) : innerHeight_(std::max(innerHeight, viewSize.y)) {
    setSize(viewSize);
    column_->setPosition({0, topOffset()});
}

Sprite* ScrollView::addButton(std::string_view picture, Vec2 centre, Size touchSize, ButtonHandler handler) {
    buttons_.push_back({Rect::around(centre, touchSize), std::move(handler)});
    return column_->addSprite(picture, centre);
}

void ScrollView::onTouchesBegan(const Touch& touch) {
    dragging_ = visible() && Rect{{}, size()}.holds(touch.point);
    if (!dragging_) {
        return;
    }
    column_->stopActions();
    startY_ = lastY_ = touch.point.y;
    flingPerStep_ = 0;
    // Areas are kept in the column's coordinates, hence the subtraction. Where areas overlap, the
    // button added last wins.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].area.holds(touch.point - column_->position())) {
            pressed_ = i;
        }
    }
    report(ButtonEvent::Pressed);
}

void ScrollView::onTouchesMoved(const Touch& touch) {
    if (!dragging_) {
        return;
    }
    flingPerStep_ = touch.point.y - std::exchange(lastY_, touch.point.y);
    // A finger that stops before it lifts should not fling the column.
    scheduleOnce("finger rests", kFlingMemory, [this] { flingPerStep_ = 0; });
    // Beyond an end the column follows at half the finger's pace.
    const bool pastTheEnd = column_->y() != withinEnds(column_->y());
    column_->setPosition({0, column_->y() + flingPerStep_ * (pastTheEnd ? 0.5 : 1)});
    report(std::abs(touch.point.y - startY_) > kScrollThreshold ? ButtonEvent::Cancelled : ButtonEvent::Moved);
}

void ScrollView::onTouchesEnded(const Touch& /*touch*/) {
    if (std::exchange(dragging_, false)) {
        // A last step of 8 glides on by 80, cut off at the ends.
        glideTo(withinEnds(column_->y() + flingPerStep_ * kFlingSteps), kSettleTime);
        report(ButtonEvent::Released);
    }
}

void ScrollView::report(ButtonEvent event) {
    // The index is copied because the press is forgotten before the handler runs; after a cancel,
    // further moves and the release report nothing.
    if (const auto button = pressed_) {
        if (event == ButtonEvent::Released || event == ButtonEvent::Cancelled) {
            pressed_.reset();
        }
        buttons_[*button].handler(event);
    }
}

double ScrollView::withinEnds(double offset) const {
    return std::clamp(offset, topOffset(), 0.0);
}

void ScrollView::glideTo(double offset, Seconds duration) {
    Action glide = moveTo(duration, {0, offset});
    // Fast first, then slow: halfway through the time, about 94% of the way is done.
    glide->ease([](double t) { return 1 - std::pow(1 - t, 4); });
    column_->stopActions();
    column_->run(std::move(glide));
}

void ScrollView::drawTree(DrawList& list, const Affine& parentTransform) const {
    const Rect outer = list.clip();
    // Intersecting with the outer clip keeps a nested view from painting outside its parent; the
    // outer clip is put back for whatever is drawn next.
    list.setClip(intersection(outer, parentTransform(box())));
    Layer::drawTree(list, parentTransform);
    list.setClip(outer);
}

} // namespace engine
