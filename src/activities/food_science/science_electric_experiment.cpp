/*
 * Leads the player through the whole experiment, with `step_` naming the one tool whose turn it
 * is. Lemon, knife, coin and nail are repeated for each lemon, then the wires are connected, and
 * last a bulb is chosen and lit. Lemons and wires are dragged to the ring on the bench, while the
 * tools from knife to nail hand over to the close-up, whose two hooks move the steps on.
 * WhichToolEffect arms the current tool after each change.
 */
#include "activities/food_science/science_electric_experiment.h"

namespace game {
namespace {

constexpr std::array<Vec2, 4> kSlots{{{173, 435}, {388, 435}, {614, 435}, {827, 435}}};
constexpr std::array<Vec2, 5> kWires{{{283, 545}, {505, 549}, {725, 545}, {250, 454}, {741, 458}}};
/// Where each wire's loose end is dropped.
constexpr std::array<Vec2, 5> kWireEnds{{{271, 504}, {493, 502}, {715, 507}, {91, 500}, {876, 480}}};
constexpr std::array<Vec2, 10> kToolHomes{{{185, 210},
                                           {428, 219},
                                           {688, 210},
                                           {894, 217},
                                           {340, 235},
                                           {342, 213},
                                           {342, 190},
                                           {779, 200},
                                           {780, 234},
                                           {548, 207}}};
constexpr std::array<Vec2, 4> kBulbs{{{317, 472}, {452, 472}, {587, 472}, {722, 472}}};
constexpr Vec2 kLightInPlace{501, 488};
constexpr Vec2 kLightRaised{501, 538};
constexpr Vec2 kUnderTheLight{495, 487};

std::string wirePicture(int tool) {
    // Wires have their own count on the bench: tool 5 gives picture 1, tool 9 gives picture 5.
    return numbered("Science_Elec_Use_Wire_%d.png", tool - 4);
}

} // namespace

Science_Electric_Experiment::Science_Electric_Experiment() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i] = addSprite("Science_Elec_Use_Lemon_1.png", kSlots[i], {.opacity = 0});
    }
    for (std::size_t i = 0; i < wires_.size(); ++i) {
        wires_[i] =
            addSprite(numbered("Science_Elec_Use_Wire_%d.png", static_cast<int>(i) + 1), kWires[i], {.opacity = 0});
    }
    light_ = addSprite("Sci_Elec_UseLight_1_1.png", kLightRaised, {.opacity = kUnavailable, .visible = false});
    glow_ = addSprite("Scie_Ele_Light_hint_Tran.png", kCentre, {.opacity = 0});
    // Shared with the close-up, so it has to exist before that is built below.
    ring_ = addTargetRing();
    addBursts(30);
    create_PanelTool();
    bulbs_.emplace(
        *this, background_,
        ChoicePopup::Layout{
            50, "Sci_Elec_Light_Popup.png", {512, 443}, "Sci_Elec_Light_Popup_Light_%d.png", kBulbs, {-5, 0}});
    closeUp_.emplace(
        *this, background_, ring_,
        LemonCloseUp::Hooks{[this](int used) { onCloseUpClosed(used); }, [this](int used) { onCloseUpSettled(used); }});
    closeUp_->addCutMarks();
    // No tool is armed until the child has reached its place.
    EnterChar([this] { ViewStart(); });
}

void Science_Electric_Experiment::create_PanelTool() {
    addSprite("Science_Elec_Panle.png", {631, 217});
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        tools_[i] = addSprite(numbered("Science_Elec_PanelTool_%d.png", static_cast<int>(i) + 1), kToolHomes[i],
                              {.anchor = {0.5, 0}, .opacity = 0});
    }
}

// Whose turn it is.

void Science_Electric_Experiment::ViewStart() {
    // Dims the four tools that each lemon needs; WhichToolEffect then picks out the lemon among
    // them.
    for (int number = Lemon; number <= Nail; ++number) {
        tool(number)->run(sequence(wait(0.1), fadeTo(0.3, kUnavailable)));
    }
    WhichToolEffect();
}

void Science_Electric_Experiment::WhichToolEffect() const {
    Sprite* armed = tool(step_);
    stopBeckoning(armed);
    makeAvailable(armed);
    // Brings a tool home after a miss, and the lemon after it was dropped in its slot.
    armed->setPosition(kToolHomes.at(step_ - 1));
    armed->run(forever(swell(0.3, 0.2, 1.15), wait(2)));
}

// The lemons.

void Science_Electric_Experiment::pickTool(Vec2 finger) {
    // Only the tool of the current step is tested, so the order of the recipe cannot be broken.
    Sprite* picked = tool(step_);
    if (!canPick(picked, finger)) {
        return;
    }
    audio().play("common tap.mp3");
    stopBeckoning(picked);
    if (step_ == Lemon) {
        picked->setZ(5);
        picked->setPicture("Science_Elec_Move_Lemon.png");
        holding_ = true;
        ring_->setPosition(slot()->position());
    } else if (step_ <= Nail) {
        // Knife, coin and nail are tapped and not dragged, so `holding_` stays false; their
        // dragging takes place in the close-up.
        closeUp_->open();
        picked->setOpacity(150);
        // The lemon on the bench changes a second later, behind the opened close-up. Starting from
        // picture 1, the three tools bring it to 2, 3 and 4.
        slot()->run(sequence(
            wait(1), call([this] { slot()->setPicture(numbered("Science_Elec_Use_Lemon_%d.png", ++lemonPicture_)); })));
    } else if (step_ <= LastWire) {
        holding_ = true;
        picked->setPicture(wirePicture(step_));
        ring_->setPosition(kWireEnds.at(step_ - FirstWire));
    } else {
        bulbs_->open();
        WhichToolEffect(); // the bulbs can be opened again at any time
    }
}

void Science_Electric_Experiment::dropTool() {
    Sprite* dropped = tool(step_);
    // Has to be read before the ring is parked, as that takes the target away.
    const bool hit = dropped->meets(ring_);
    park(ring_);
    if (!hit) {
        dropped->setPicture(numbered("Science_Elec_PanelTool_%d.png", step_));
        return WhichToolEffect();
    }
    if (step_ == Lemon) {
        dropped->setPicture("Science_Elec_PanelTool_1.png");
        // Made invisible but not parked, because the same sprite serves again for the next lemon,
        // when ViewStart fades it in.
        dropped->setOpacity(0);
        slot()->run(fadeTo(0.2, 255));
        praiseAt(slot()->position());
    } else {
        // The dragged wire is put away for good, and its counterpart on the bench, there from the
        // start at opacity 0, takes its place.
        Sprite* wire = wires_.at(step_ - FirstWire);
        dropped->setOpacity(0);
        park(dropped);
        makeAvailable(wire);
        praiseAt(wire->position());
    }
    ++step_;
    WhichToolEffect();
}

void Science_Electric_Experiment::onCloseUpClosed(int closeUpTool) {
    // The nail is left out: what follows it depends on the number of lemons done, which
    // onCloseUpSettled decides.
    if (closeUpTool < LemonCloseUp::kTools) {
        ++step_;
        WhichToolEffect();
    }
}

void Science_Electric_Experiment::onCloseUpSettled(int closeUpTool) {
    if (closeUpTool < LemonCloseUp::kTools) {
        return praiseAt(slot()->position());
    }
    // After the nail, either the next lemon starts from the first step or, when all are done, the
    // wires take over the shelf.
    if (lemon_ < kLemons) {
        praiseAt(slot()->position());
        return ResetAllTools();
    }
    for (int number = Lemon; number <= Nail; ++number) {
        tool(number)->setScale(0);
    }
    for (int number = FirstWire; number <= LastWire; ++number) {
        tool(number)->setScale(1);
        // All the wires become visible together, yet pickTool still accepts only the one that
        // `step_` names.
        makeAvailable(tool(number));
    }
    step_ = FirstWire;
    WhichToolEffect();
}

void Science_Electric_Experiment::ResetAllTools() {
    lemonPicture_ = 1;
    step_ = Lemon;
    ++lemon_;
    // Must precede the next opening, since the close-up has run out of tools once the nail is in.
    closeUp_->reset();
    ViewStart();
}

// The bulb.

void Science_Electric_Experiment::showBulb(int bulb) {
    light_->show();
    makeAvailable(light_);
    light_->setPicture(numbered("Sci_Elec_UseLight_%d_1.png", bulb));
    bulb_ = bulb;
    // Marks the place below the raised light, which comes down when it is tapped.
    ring_->run(after(0.2, [this] { ring_->setPosition(kUnderTheLight); }));
}

void Science_Electric_Experiment::lightUp() {
    light_->setPicture(numbered("Sci_Elec_UseLight_%d_2.png", bulb_));
    glow_->run(fadeTo(0.5, 255));
    // Praise is given for the first bulb only; bulbs chosen later just light up.
    if (!std::exchange(litBefore_, true)) {
        praiseAt(light_->position());
    }
}

// The finger.

void Science_Electric_Experiment::onTouchesBegan(const Touch& touch) {
    const Vec2 finger = touch.point;
    if (bulbs_->isOpen()) {
        if (bulbs_->press(finger, [this](int bulb) { showBulb(bulb); })) {
            // A newly chosen bulb starts unlit and 50 above its place, 538 against 488, even if an
            // earlier one was already shining.
            glow_->setOpacity(0);
            light_->setPosition(kLightRaised);
        }
        // While the popup is open it takes the touch, whether or not a bulb was hit.
        return;
    }
    if (canPick(light_, finger)) {
        audio().play("common tap.mp3");
        done_->show();
        // Keeps the light from being tapped again on its way down; showBulb makes it available for
        // the next choice.
        markUsed(light_);
        park(ring_);
        light_->run(sequence(moveTo(0.5, kLightInPlace), call([this] { lightUp(); })));
    }
    if (done_->visible() && done_->holds(finger)) {
        done_->hide();
        audio().play("common tap.mp3");
        return finish();
    }
    closeUp_->isOpen() ? closeUp_->press(finger) : pickTool(finger);
}

void Science_Electric_Experiment::onTouchesMoved(const Touch& touch) {
    const Vec2 finger = raisedTo(kFingerFloor, touch.point);
    if (closeUp_->isOpen()) {
        closeUp_->move(finger);
    } else if (holding_) {
        // Only a lemon or a wire gets here, since pickTool sets `holding_` for no other tool.
        tool(step_)->setPosition(finger);
    }
}

void Science_Electric_Experiment::onTouchesEnded(const Touch& /*touch*/) {
    if (closeUp_->isOpen()) {
        // The touch that opened the close-up also ends here. release then finds nothing held and
        // no cut begun, and does nothing.
        closeUp_->release();
    } else if (std::exchange(holding_, false)) {
        dropTool();
    }
}

} // namespace game
