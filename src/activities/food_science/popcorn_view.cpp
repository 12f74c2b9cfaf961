/*
 * Runs the popcorn recipe as a chain of stages. begin sets the stage and offers its utensil, the
 * touch handlers pick it up, carry it and test where it is dropped, and a hit calls use, whose
 * animation ends by beginning the next stage. After the lid, the flavour and the painting, a tap
 * on the ring leads on instead, through the step stored in `onRingTap_`. resetStation clears the
 * counter and starts again with the oil.
 */
#include "activities/food_science/popcorn_view.h"

namespace game {
namespace {

/// How each utensil is carried, in the order of `Stage`.
constexpr std::array<Utensil::Grip, 6> kGrips{{
    {.z = 30, .lift = 0},
    {.z = 24, .picture = "PopCorn_Garlik_Spoon_Use_1.png", .dip = Vec2{497, 277}},
    {.z = kCounterZ},
    {.z = 24, .picture = "Popcorn_Corn_Taveto_Use_2.png", .dip = Vec2{333, 282}},
    {.z = 24, .picture = "Popcorn_Cooker_3.png"},
    {.z = 24, .picture = "Popcorn_Move_Tava_1.png"},
}};

constexpr std::array<Vec2, 6> kColours{{{351, 525}, {528, 525}, {694, 525}, {364, 309}, {529, 309}, {702, 309}}};
constexpr Vec2 kArrow{246, 550};
constexpr Vec2 kOnTheBox{521, 414};
// PopcornBox holds a picture for each of these two; addScoop would throw at a third.
constexpr int kScoopsPerBox = 2;

} // namespace

PopCornView::PopCornView()
    : Kitchen({.wish = "Popcorn_Thinking.png", .opensAfter = 4, .idleFaceEvery = 5, .blinkStagger = 0.1}) {
    // The packet is declared after the cooker, so the cooker can be given it only here, when both
    // exist.
    cooker_.fillOver(packet_);
    addBursts(kKitchenHintZ);
    ViewStart();
}

// Called by the initialiser of `colours_`, so it may use only the base class and members declared
// before that one.
PoppingChoices PopCornView::CreatePopCornPopup() {
    return {*this, background_, {60, "Popcorn_Popup.png", {512, 438}, "Popcorn_Popup_Box_color_%d.png", kColours}};
}

void PopCornView::ViewStart() {
    run(sequence(sound("Tool Entry & Exit 1.mp3"), wait(0.5), sound("Tool Entry & Exit 1.mp3")));
    // Things spring up in three waves: the oil at once, the bottles and the box after half a
    // second, the cooker after a whole one.
    growUp(oil_.sprite(), 0);
    flavours_.growUpAfter(0.5);
    box_.growUpAfter(0.5);
    cooker_.growUpAfter(1);
}

// Asking for the next thing.

void PopCornView::begin(Stage stage) {
    // Set first, because utensil and CallIndication both read it.
    stage_ = stage;
    if (stage == Stage::Flavour) {
        flavours_.offer();
    } else {
        makeAvailable(utensil().sprite());
    }
    CallIndication();
}

// Kernels and Scoop share the griddle through the default case. Flavour would end up there too, so
// callers must deal with that stage before they ask.
Utensil& PopCornView::utensil() {
    switch (stage_) {
    case Stage::Oil: return oil_;
    case Stage::Garlic: return spoon_;
    case Stage::Packet: return packet_;
    case Stage::Lid: return lid_;
    default: return griddle_;
    }
}

void PopCornView::CallIndication() {
    if (stage_ == Stage::Flavour) {
        showDrag(Flavours::anyBottle(), Flavours::kShaking);
    } else {
        showDrag(utensil().home(), Cooker::kMouth);
    }
}

void PopCornView::ShowArrow() {
    // Ends the hopping of the previous pick-up, so that hops do not pile up and the arrow starts
    // from `kArrow` again.
    arrow_->stopActions();
    arrow_->setPosition(kArrow);
    arrow_->show();
    arrow_->run(forever(hop(1, 50)));
}

void PopCornView::offerTap(Vec2 place, Step onTap) {
    onRingTap_ = onTap;
    ring_->setPosition(place);
    ring_->show();
}

// The recipe.

void PopCornView::use() {
    switch (stage_) {
    case Stage::Oil: return cooker_.pourOil(oil_, praiseAndBegin(Stage::Garlic));
    case Stage::Garlic: return cooker_.addGarlic(spoon_, praiseAndBegin(Stage::Packet));
    case Stage::Packet: return cooker_.pourPacket(packet_, praiseAndBegin(Stage::Kernels));
    case Stage::Kernels: return cooker_.addKernels(griddle_, praiseAndBegin(Stage::Lid));
    case Stage::Lid: return popCorn();
    case Stage::Scoop: return scoop();
    case Stage::Flavour: return flavours_.shakeOver(box_, [this] { offerTap(kOnTheBox, &PopCornView::OpenBoxPopup); });
    }
}

// Nothing happens until the returned function is called; the praise and the new stage then come
// together.
Then PopCornView::praiseAndBegin(Stage stage) {
    return [this, stage] {
        praiseAt(Cooker::kFloor);
        begin(stage);
    };
}

void PopCornView::popCorn() {
    cooker_.cover(lid_);
    praiseAt(Cooker::kMouth);
    clock_.time([this] {
        praiseAt(Cooker::kMiddle);
        cooker_.turnOff();
        offerTap(Cooker::kMouth, &PopCornView::liftLid);
    });
}

void PopCornView::liftLid() {
    cooker_.uncover(lid_, [this] { begin(Stage::Scoop); });
}

void PopCornView::scoop() {
    // Counted before the actions are built, since their callbacks read the member when they run:
    // the first trip shows scoop 1, the second scoop 2.
    ++scoops_;
    // Serves as a lock that pickUp checks. The griddle's timed moves take 0.6 + 1 + 0.4 + 0.3 =
    // 2.3 seconds, so the lock outlasts the trip by a little.
    background_->run(wait(2.5));
    // A fixed start wherever the griddle was dropped, because the next moves are relative: from a
    // height of 600 it dips to 550 and rises to 700. The turns of -45 and 45, then -50 and 50,
    // cancel out, so it comes home level.
    griddle_->arrange({280, 600}, {.z = 21, .opacity = kUnavailable});
    Action dig =
        sequence(rotateBy(0.3, -45), moveBy(0.3, {0, -50}), sound("common put.mp3"),
                 showPicture("Popcorn_Move_Tava_2.png"), call([this] { cooker_.showLeftAfterScoop(scoops_); }));
    Action carry = sequence(moveBy(0.5, {0, 150}), together(rotateBy(0.5, 45), moveTo(0.5, {570, 570})));
    Action tip = sequence(rotateBy(0.2, -50), showPicture("Popcorn_Move_Tava_1.png"),
                          call([this] { box_.addScoop(scoops_); }), sound("common put.mp3"), rotateBy(0.2, 50));
    griddle_->run(sequence(std::move(dig), std::move(carry), std::move(tip), moveTo(0.3, griddle_.home()),
                           call([this] { finishScoop(); })));
}

void PopCornView::finishScoop() {
    praiseAt(PopcornBox::kHome);
    if (scoops_ < kScoopsPerBox) {
        return begin(Stage::Scoop);
    }
    box_.heapUp();
    begin(Stage::Flavour);
}

void PopCornView::paintBox(int colour) {
    box_.paint(colour);
    praiseAt(PopcornBox::kHome);
    offerTap(kOnTheBox, &PopCornView::serveBox);
}

void PopCornView::serveBox() {
    customers_.first().bubble()->run(popOut(0.5));
    // The dish is read when the slide has ended. The box still has its chosen colour then, as
    // replace returns it to colour 1 only in resetStation.
    box_.slideToCustomer([this] { serve(box_.asDish()); });
}

void PopCornView::resetStation() {
    scoops_ = 0;
    for (const Utensil* used : {&oil_, &packet_, &lid_}) {
        used->putBack();
        markUsed(used->sprite());
        used->sprite()->show();
    }
    cooker_.washUp();
    box_.replace();
    // Comes last, because the loop above has just marked the oil as used and begin offers it
    // again.
    begin(Stage::Oil);
}

// The finger.

void PopCornView::onTouchesBegan(const Touch& touch) {
    if (colours_.isOpen()) {
        colours_.press(touch.point, [this](int colour) { paintBox(colour); });
    } else if (ring_->visible() && ring_->holds(touch.point)) {
        audio().play("common tap.mp3");
        // Hidden before the step runs, so that one offer is good for one tap.
        ring_->hide();
        (this->*onRingTap_)();
    } else if (held_ = pickUp(touch.point); held_) {
        audio().play("common tap.mp3");
        hand_.dismiss();
    }
}

Utensil* PopCornView::pickUp(Vec2 finger) {
    if (stage_ == Stage::Flavour) {
        return flavours_.pickUp(finger);
    }
    // In the Scoop stage the griddle also has to wait for the lock that scoop sets on the
    // background.
    if (!canPick(utensil().sprite(), finger) || (stage_ == Stage::Scoop && background_->busy())) {
        return nullptr;
    }
    // There are six grips for seven stages; Flavour, the seventh, has already returned above.
    utensil().pickUp(kGrips.at(static_cast<std::size_t>(stage_)));
    ShowArrow();
    return &utensil();
}

void PopCornView::onTouchesMoved(const Touch& touch) {
    if (held_) {
        held_->carry(raisedTo(kFingerFloor, touch.point));
    }
}

Rect PopCornView::dropZone() const {
    switch (stage_) {
    case Stage::Scoop: return ring_->box(); // hidden by now, but still where the lid was
    case Stage::Flavour: return Flavours::kOverTheBox;
    default: return cooker_.opening();
    }
}

void PopCornView::onTouchesEnded(const Touch& /*touch*/) {
    // Cleared before use starts its animation, so that later finger moves cannot drag the utensil
    // out of it.
    const Utensil* dropped = std::exchange(held_, nullptr);
    if (!dropped) {
        return;
    }
    arrow_->hide();
    if (dropped->sprite()->meets(dropZone())) {
        return use();
    }
    // A bottle goes back through Flavours, which also shows its shadow again.
    stage_ == Stage::Flavour ? flavours_.putBack() : dropped->putBack();
    CallIndication();
}

} // namespace game
