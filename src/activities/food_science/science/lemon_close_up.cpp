/*
 * Leads one lemon through its three tools. A tool is dragged onto the ring, and release passes a
 * hit to useTool: the coin and the nail then close the view, while the knife first arms a cut that
 * move carries from mark to mark. close reports back through two hooks, one when the view starts
 * to shut and one half a second later. `tool_` and `mark_` count from 1 and say what comes next,
 * until reset starts a new lemon.
 */
#include "activities/food_science/science/lemon_close_up.h"

namespace game {
namespace {

constexpr Vec2 kToolRest{509, 151};
constexpr Vec2 kLemon{501, 487};
/// Where each tool goes on the lemon.
constexpr std::array<Vec2, LemonCloseUp::kTools> kTargets{{{572, 574}, {603, 541}, {365, 524}}};
/// The knife is held by its handle, its blade ahead of the finger.
constexpr Vec2 kKnifeGrip{-30, -20};
/// The slit, in the order of cutting. The fourth and fifth marks lie on one spot.
constexpr std::array<Vec2, LemonCloseUp::kCutMarks> kCut{
    {{597, 686}, {612, 681}, {640, 661}, {662, 652}, {662, 652}, {690, 637}, {707, 624}, {712, 613}}};
constexpr Vec2 kStrokeFrom{636, 707};
constexpr Vec2 kStrokeTo{758, 523};

constexpr int kKnife = 1;
constexpr int kNail = 3;

/// The close-up's layer, with the sheet that dims the bench behind it.
Layer* addCloseUpLayer(Node& lab) {
    // What is added to this layer starts at opacity 0, because LemonPopupHideShow fades all its
    // children in and out together.
    Layer* layer = lab.addLayer();
    layer->addSprite("MV_Transprant_Image.png", kCentre, {.opacity = 0});
    return layer;
}

std::string lemonPicture(int number) {
    return numbered("Sci_Elec_Popup_Lemon_%d.png", number);
}

} // namespace

LemonCloseUp::LemonCloseUp(Activity& lab, Node* busyLock, Sprite* ring, Hooks hooks)
    : lab_(lab), busyLock_(busyLock), ring_(ring), hooks_(std::move(hooks)), layer_(addCloseUpLayer(lab)),
      board_(layer_->addSprite("Sci_Exp_Popup_BG.png", {512, 443}, {.opacity = 0})),
      lemon_(layer_->addSprite(lemonPicture(1), kLemon, {.opacity = 0})) {
    for (int i = 0; i < kTools; ++i) {
        tools_.at(i) = layer_->addSprite(numbered("Science_Elec_Popup_PanelTool_%d.png", i + 1), kToolRest,
                                         {.anchor = {0.5, 0}, .scale = 0, .opacity = 0});
    }
    SubPopup_ToolEffect();
}

// Must be called before the knife is used, since useTool needs the hand and advanceCut the marks
// and the point. These sprites belong to the lab and not to the close-up's layer, so they take no
// part in its fading.
void LemonCloseUp::addCutMarks() {
    hand_.emplace(lab_, Look{.z = 30, .rotation = -90});
    for (int i = 0; i < kCutMarks; ++i) {
        marks_.at(i) = lab_.addSprite("round_Indicator.png", kCut.at(i), {.z = 30, .visible = false});
        // Narrow and tall, so that each mark covers a strip across the slit.
        marks_.at(i)->setScale({0.3, 2.0});
    }
    knife_ = lab_.addSprite("round_Indicator.png", ParkedPosition, {.z = -10, .scale = 0.25});
    knifeClock_ = lab_.add<Node>();
}

Sprite* LemonCloseUp::currentTool() const {
    return tool_ <= kTools ? tools_.at(tool_ - 1) : nullptr;
}

Sprite* LemonCloseUp::nextMark() const {
    return mark_ <= kCutMarks ? marks_.at(mark_ - 1) : nullptr;
}

void LemonCloseUp::open() {
    // Set before LemonPopupHideShow, which reads it to choose between showing and hiding.
    open_ = true;
    SubPopup_ToolEffect();
    LemonPopupHideShow();
}

void LemonCloseUp::SubPopup_ToolEffect() const {
    if (Sprite* tool = currentTool()) {
        // Ends the earlier swelling first, as this also runs again after each miss and would
        // otherwise start a second endless one.
        stopBeckoning(tool);
        tool->setPosition(kToolRest);
        tool->run(forever(swell(0.3, 0.2), wait(3)));
    }
}

void LemonCloseUp::LemonPopupHideShow() const {
    if (open_) {
        for (Sprite* grown : {board_, lemon_}) {
            grown->setScale(0);
            grown->setOpacity(255);
            grown->run(popIn(0.5));
        }
    }
    // The fade reaches all three tools, but those whose turn has not come or has passed are at
    // scale 0 and stay unseen.
    for (Node* part : layer_->children()) {
        part->run(open_ ? sequence(wait(0.5), fadeTo(0.3, 255)) : fadeTo(0.3, 0));
    }
}

void LemonCloseUp::CallRoundIndication(int tool) const {
    ring_->setPosition(kTargets.at(tool - 1));
}

// The finger.

void LemonCloseUp::press(Vec2 finger) {
    if (Sprite* tool = currentTool(); tool && canPick(tool, finger) && !busyLock_->busy()) {
        audio().play("common tap.mp3");
        stopBeckoning(tool);
        holdingTool_ = true;
        tool->setPicture(numbered("Scie_Exp_MoveItems_%d.png", tool_));
        CallRoundIndication(tool_);
    }
    // A cut can be started, or taken up again after a release, only at the next mark. The unseen
    // point jumps to that mark.
    if (Sprite* mark = nextMark(); cutArmed_ && mark && mark->holds(finger)) {
        hand_->dismiss();
        cutting_ = true;
        knife_->setPosition(mark->position());
    }
}

void LemonCloseUp::move(Vec2 finger) {
    if (Sprite* tool = currentTool(); tool && holdingTool_) {
        tool->setPosition(tool_ == kKnife ? finger + kKnifeGrip : finger);
    }
    // The finger only has to keep moving, its position is not looked at. The point sits on the
    // next mark, which is parked, and 0.1 seconds later advanceCut takes the point one mark
    // further; while it is busy, more moves change nothing.
    if (Sprite* mark = nextMark(); cutting_ && mark && knife_->meets(mark) && !knife_->busy()) {
        knifeSound_.playEvery(0.3, "KniefNew.mp3", knifeClock_);
        park(mark);
        knife_->run(sequence(wait(0.1), call([this] { advanceCut(); })));
    }
}

void LemonCloseUp::release() {
    if (Sprite* tool = currentTool(); tool && std::exchange(holdingTool_, false)) {
        // Measured before the picture changes back, so that the test uses the shape the player was
        // dragging.
        const bool hit = tool->meets(ring_);
        tool->setPicture(numbered("Science_Elec_Popup_PanelTool_%d.png", tool_));
        if (hit) {
            useTool();
        } else {
            SubPopup_ToolEffect();
        }
        // Only now, because useTool still reads the ring's position for the success effect.
        park(ring_);
    }
    if (std::exchange(cutting_, false)) {
        park(knife_); // the cut waits at the next mark
    }
}

void LemonCloseUp::useTool() {
    Sprite* tool = currentTool();
    lab_.successAt(ring_->position());
    tool->stopActions();
    tool->setScale(0);
    tool->setPosition(kToolRest);
    switch (tool_) {
    case kKnife:
        // The knife does not close the view; it stays open until advanceCut has passed the last
        // mark.
        cutArmed_ = true;
        lemon_->setPicture(lemonPicture(2));
        hand_->perform(kStrokeFrom, moveTo(2, kStrokeTo));
        break;
    case kNail: close(tool_, lemonPicture(12), true); break;
    default: close(tool_, lemonPicture(11), false); break;
    }
    // Raised after the switch, which needs the number of the tool just used. The next tool does
    // not beckon yet, that is left to the next open.
    ++tool_;
}

void LemonCloseUp::advanceCut() {
    // The armed lemon shows picture 2. Passing the first mark makes `mark_` 2 and shows picture 3,
    // passing the seventh makes it 8 and shows picture 9; passing the eighth makes it 9, past the
    // end, and closes with picture 10.
    if (++mark_ <= kCutMarks) {
        knife_->setPosition(nextMark()->position());
        lemon_->setPicture(lemonPicture(mark_ + 1));
        return;
    }
    cutArmed_ = false;
    cutting_ = false;
    park(knife_);
    // Names the knife outright, as `tool_` has already moved on to the coin.
    close(kKnife, lemonPicture(10), false);
}

void LemonCloseUp::close(int tool, const std::string& picture, bool flagAtOnce) {
    const auto shut = [this] {
        open_ = false;
        LemonPopupHideShow();
    };
    // With this flag isOpen turns false at once, though the view stays in sight for another 0.3
    // seconds; otherwise both change together in `shut`.
    if (flagAtOnce) {
        open_ = false;
    }
    lemon_->setPicture(picture);
    // The view starts to fade after 0.3 seconds, when `closed` is called, and `settled` follows at
    // 0.8.
    lemon_->run(sequence(wait(0.3), call([this, tool, shut] {
                             shut();
                             hooks_.closed(tool);
                         }),
                         wait(0.5), call([this, tool] { hooks_.settled(tool); })));
}

void LemonCloseUp::reset() {
    tool_ = 1;
    mark_ = 1;
    for (int i = 0; i < kCutMarks; ++i) {
        // Cutting parked the marks one by one, so they have to be set out again for the next
        // lemon.
        marks_.at(i)->setPosition(kCut.at(i));
    }
    for (Sprite* tool : tools_) {
        tool->setScale(0);
    }
    lemon_->setPicture(lemonPicture(1));
}

} // namespace game
