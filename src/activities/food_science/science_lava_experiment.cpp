/*
 * Runs the lava glass as a chain of steps driven by CurrentToolNo_. A touch puts the sprite whose
 * turn it is into held_, a move carries it, and the release tests it against ring_. From the sand
 * onwards a hit starts an action sequence, whose closing callbacks free the next thing to pick and
 * call ToolsEffect() to beckon it. Until then the tool in use stays marked used, which keeps a
 * second touch from starting the step again. The sand step repeats until its scoops are counted,
 * and the colour step leaves the panel for a popup and a bottle.
 */
#include "activities/food_science/science_lava_experiment.h"

namespace game {
namespace {

// Indexed by tool number less one, so Water, number 3, stands at (184, 210). The last five share
// the panel space of the first two, which addScoop() shrinks away before the five pop in.
constexpr std::array<Vec2, 7> ToolHomePos{
    {{696, 214}, {879, 202}, {184, 210}, {385, 217}, {555, 207}, {744, 211}, {917, 192}}};
constexpr std::array<Vec2, 6> kColourBottles{{{330, 560}, {530, 560}, {715, 560}, {330, 311}, {530, 311}, {715, 311}}};
// Indexed by colour number less one: colour 4 tints the lava {40, 90, 250}. The order has to agree
// with the numbers in the bottle, drop and particle file names.
constexpr std::array<Color, 6> kTints{
    {{218, 48, 52}, {248, 45, 164}, {170, 50, 248}, {40, 90, 250}, {30, 200, 40}, {220, 90, 35}}};

constexpr Vec2 kOnTheTable{502, 424};
constexpr Vec2 kScoopTarget{497, 523};
constexpr Vec2 kGlassMouth{502, 569};
// Equal to the place where the class creates bottle_, so a missed drop returns it to where it
// first appeared.
constexpr Vec2 kBottleHome{785, 461};
constexpr Vec2 kBottlePouring{589, 609};
constexpr Vec2 kScoopHome{910, 454};
constexpr Vec2 kScoopTipping{538, 616};
/// Only the scoop sticking out of the sand box takes a tap, not the whole box.
constexpr Rect kSandBoxHandle{{843, 348}, {140, 200}};
// An offset for moveBy(), not a place: the jug at x 616 ends at x -384.
constexpr Vec2 kOffScreen{-1000, 0};
// Also the number of the last sand picture, since dropScoop() puts the running count into the file
// name.
constexpr int kScoopsOfSand = 8;
constexpr double kScoopLift = 65;
constexpr double kBottleLift = 55;

Action pulseForever() {
    return forever(swell(0.3, 0.2), wait(2));
}

} // namespace

Science_Lava_Experiment::Science_Lava_Experiment() {
    // The pulse runs from the start although the bottle's opacity is 0, so it already beckons when
    // chooseColour() makes it available.
    bottle_->run(pulseForever());
    addBursts(30);
    create_PanelTool();
    viewStart();
    EnterChar([] {});
    colours_.emplace(
        *this, background_,
        ChoicePopup::Layout{
            50, "Scie_Lava_Color_Popup.png", {512, 443}, "Scie_Lava_Color_Bottol_%d.png", kColourBottles, {-5, 0}});
}

void Science_Lava_Experiment::create_PanelTool() {
    addSprite("Science_Elec_Panle.png", {631, 217});
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        tools_[i] = addSprite(numbered("Scie_Lava_PanelTool_%d.png", static_cast<int>(i) + 1), ToolHomePos[i],
                              {.z = 10, .anchor = {0.5, 0}, .scale = 0});
    }
    tool(Sand)->addSprite("Scie_Lava_PanelTool_2_2.png", {92, 1}, {.z = 2, .anchor = {0.5, 0}});
    // At rest it lies above the overlay at z 2; scoopSand() lowers it to 1 so that it digs behind
    // that overlay.
    boxScoop_ = tool(Sand)->addSprite("Scie_Lava_Move_Tool_2.png", {121, 256}, {.z = 3});
    scoop_ = addSprite("Scie_Lava_Move_Tool_2_1.png", kScoopHome, {.z = 10, .visible = false});
    scoop_->run(pulseForever());
}

void Science_Lava_Experiment::viewStart() {
    for (const int number : {Glass, Sand}) {
        tool(number)->run(swell(0.3, 0.3));
    }
    background_->run(after(1, [this] {
        if (CurrentToolNo_ == Glass) { // a quick hand may be at the sand by now, and its scoop must not be stopped
            ToolsEffect();
        }
    }));
}

// Beckons the tool whose turn it is and, because it also resets the position, serves dropTool() as
// the way home after a miss. In the sand step the scoop inside the box pulses instead of the box.
// That scoop is a child placed in the box's own space, so a panel position would throw it off.
void Science_Lava_Experiment::ToolsEffect() const {
    Sprite* next = CurrentToolNo_ == Sand ? boxScoop_ : current();
    stopBeckoning(next);
    next->run(pulseForever());
    if (CurrentToolNo_ != Sand) {
        next->setPosition(ToolHomePos.at(CurrentToolNo_ - 1));
    }
}

// The glass, and the sand.

void Science_Lava_Experiment::pickTool(Vec2 finger) {
    Sprite* picked = current();
    // A tap is enough for the sand: the box never goes into held_, and it is out of use from the
    // tap until addScoop() frees it again.
    if (CurrentToolNo_ == Sand) {
        if (kSandBoxHandle.holds(finger) && isAvailable(picked)) {
            scoopSand();
        }
        return;
    }
    if (!canPick(picked, finger)) {
        return;
    }
    audio().play("common tap.mp3");
    stopBeckoning(picked);
    // CurrentToolNo_ stays at Colour while the popup and the bottle are in play; dropBottle()
    // moves it on.
    if (CurrentToolNo_ == Colour) {
        picked->setOpacity(0);
        picked->hide();
        return colours_->open();
    }
    // The ring has to be in place before the finger lifts, because dropTool() decides by whether
    // the two sprites meet.
    ring_->setPosition(CurrentToolNo_ == Glass ? kOnTheTable : kGlassMouth);
    held_ = picked;
    picked->setPicture(numbered("Scie_Lava_Move_Tool_%d.png", CurrentToolNo_));
}

void Science_Lava_Experiment::scoopSand() {
    Sprite* box = tool(Sand);
    audio().play("common tap.mp3");
    stopBeckoning(box);
    markUsed(box);
    // The four moves add up to zero, 30 out and back and 50 down and up, so the scoop ends at its
    // resting place, ready for the next round. After 1.6 seconds it gives way to scoop_, the one
    // that can be dragged.
    boxScoop_->run(sequence(moveBy(0.5, {30, 30}), call([this] { boxScoop_->setZ(1); }), moveBy(0.5, {-30, -30}),
                            moveBy(0.3, {0, -50}), moveBy(0.3, {0, 50}), call([this] {
                                boxScoop_->hide();
                                scoop_->show();
                                makeAvailable(scoop_);
                            })));
}

void Science_Lava_Experiment::dropScoop() {
    if (!scoop_->meets(ring_)) {
        scoop_->setPosition(kScoopHome);
        return;
    }
    // Marked used before the short wait, so the scoop cannot be grabbed again until scoopSand()
    // has filled it anew.
    markUsed(scoop_);
    scoop_->setPosition(kScoopTipping);
    sand_->show();
    // The count rises before it is used: the first scoop shows picture 1 and the eighth picture 8.
    sand_->setPicture(numbered("Sci_Lava_Send_Anim_%d.png", ++SandScoopCount_));
    scoop_->setPicture("Scie_Lava_Move_Tool_2.png");
    scoop_->run(sequence(wait(0.2), call([this] {
                             praiseAt(sand_->position());
                             addScoop();
                         })));
}

void Science_Lava_Experiment::addScoop() {
    scoop_->setPosition(kScoopHome);
    scoop_->hide();
    boxScoop_->show();
    // With seven scoops in, the box is freed for another round and the step stays at Sand. The
    // eighth falls through with the box still marked used, so taps on it do nothing while the
    // panel changes over.
    if (SandScoopCount_ < kScoopsOfSand) {
        makeAvailable(tool(Sand));
        ToolsEffect();
        scoop_->setPicture("Scie_Lava_Move_Tool_2_1.png");
        return;
    }
    sandFront_->show();
    for (const int number : {Glass, Sand}) {
        tool(number)->setScale(0);
    }
    for (int number = Water; number <= Vinegar; ++number) {
        tool(number)->setScale(0);
        tool(number)->run(popIn(0.4));
    }
    // The half second outlasts the 0.4 second pop-in, so Water becomes current and beckons once it
    // has grown.
    boxScoop_->run(after(0.5, [this] {
        CurrentToolNo_ = Water;
        ToolsEffect();
    }));
}

// Water, dish liquid and soda, then vinegar.

Science_Lava_Experiment::Pour Science_Lava_Experiment::pourOf(int number) const {
    // The tilt turns the panel tool and turnBack the pouring picture that replaces it. They are
    // two sprites, so the angles need not cancel, as with water's -45 and 55. The default is
    // reached for Vinegar: dropTool() deals with Glass itself, and the panel sprites of Sand and
    // Colour are never held.
    switch (number) {
    case Water: return {jug_, -45, "pour_water.mp3", 55};
    case DishLiquid: return {dishLiquid_, -95, "pour_water.mp3", 95};
    case Soda: return {soda_, -95, "washing powder.mp3", 85};
    default: return {vinegar_, -95, "pour_water.mp3", 95};
    }
}

// Soda shows pictures 1 to 3 once before it loops 4 and 5, while the others loop 2 and 3 from the
// start. The loops end on a pouring picture, which is why pour() puts the resting one back.
Action Science_Lava_Experiment::pouring(int number) const {
    switch (number) {
    case Water: return repeat(12, animate("Scie_Lava_Watar_Jug_Use_%d.png", 2, 3, 0.1));
    case DishLiquid: return repeat(12, animate("Scie_Lava_DishLiq_Anim_%d.png", 2, 3, 0.1));
    case Soda:
        return sequence(animate("Scie_Lava_Soda_Anim_%d.png", 1, 3, 0.1),
                        repeat(12, animate("Scie_Lava_Soda_Anim_%d.png", 4, 5, 0.1)));
    default: return repeat(12, animate("Scie_Lava_Vinegar_Anim_%d.png", 2, 3, 0.1));
    }
}

void Science_Lava_Experiment::dropTool() {
    Sprite* dropped = std::exchange(held_, nullptr);
    if (!dropped->meets(ring_)) {
        // The picture goes back to its panel form here, and ToolsEffect() then returns the tool to
        // its home.
        dropped->setPicture(numbered("Scie_Lava_PanelTool_%d.png", CurrentToolNo_));
        return ToolsEffect();
    }
    if (CurrentToolNo_ == Glass) {
        dropped->hide();
        park(dropped);
        glass_->show();
        praiseAt(glass_->position());
        CurrentToolNo_ = Sand;
        return ToolsEffect();
    }
    const Pour poured = pourOf(CurrentToolNo_);
    markUsed(dropped);
    dropped->setPosition(poured.picture->position());
    // The callback runs after this method has returned, so it holds its own copy of poured.
    dropped->run(sequence(rotateBy(0.3, poured.tilt), call([this, poured] { pour(poured); })));
}

void Science_Lava_Experiment::pour(const Pour& poured) {
    current()->hide();
    poured.picture->show();
    pourSound_.loop(poured.sound);
    // Read before the animation swaps pictures, so that the upright container can be restored
    // afterwards.
    const std::string rest = poured.picture->picture();
    Action away = easeBackIn(moveBy(1, kOffScreen));
    // Vinegar is the last pour: it leads to erupt() instead of a next tool, and its sound goes on
    // until the bottle has turned back. The other pours fall silent as soon as their animation
    // ends.
    if (CurrentToolNo_ == Vinegar) {
        return poured.picture->run(sequence(pouring(Vinegar), call([this, rest] {
                                                praiseAt(glass_->position());
                                                vinegar_->setPicture(rest);
                                            }),
                                            wait(1), rotateBy(0.2, poured.turnBack), call([this] {
                                                pourSound_.stop();
                                                vinegar_->setZ(10);
                                            }),
                                            std::move(away), call([this] { erupt(); })));
    }
    Sprite* picture = poured.picture;
    picture->run(sequence(pouring(CurrentToolNo_), call([this, picture, rest] {
                              pourSound_.stop();
                              picture->setZ(10);
                              praiseAt(glass_->position());
                              picture->setPicture(rest);
                          }),
                          wait(1), rotateBy(0.2, poured.turnBack), std::move(away), call([this] {
                              // Raised once the container has flown off. Soda, number 5, leads to
                              // Colour, number 6, in this way.
                              ++CurrentToolNo_;
                              ToolsEffect();
                          })));
}

// The colour.

void Science_Lava_Experiment::chooseColour(int colour) {
    // Until this call the bottle is transparent and cannot be picked. The number stored below, 1
    // to 6, later names the drop pictures and the particle file.
    makeAvailable(bottle_);
    bottle_->setPicture(numbered("Scie_Lava_Move_Bottol_Color_%d.png", colour));
    makeAvailable(shadow_);
    SelectedColorNo_ = colour;
}

void Science_Lava_Experiment::dropBottle() {
    if (!bottle_->meets(ring_)) {
        bottle_->setPosition(kBottleHome);
        bottle_->run(pulseForever());
        makeAvailable(shadow_);
        return;
    }
    markUsed(bottle_);
    bottle_->setPosition(kBottlePouring);
    // The wait of 3 seconds covers the drops, the last of which lands 1.8 seconds after addDrops()
    // starts, so the bottle does not turn back while they fall.
    bottle_->run(sequence(rotateBy(0.3, -90), call([this] { addDrops(); }), wait(3),
                          call([this] { bottle_->setZ(10); }), rotateBy(0.3, 90), easeBackIn(moveBy(1, kOffScreen)),
                          call([this] {
                              praiseAt(glass_->position());
                              CurrentToolNo_ = Vinegar;
                              ToolsEffect();
                          })));
}

void Science_Lava_Experiment::addDrops() {
    const std::string drop = numbered("Scie_Lava_Color_Drop_%d.png", SelectedColorNo_);
    for (int i = 1; i <= 5; ++i) {
        // Each drop is a sprite of its own that removes itself. Drop 1 starts after 0.3 seconds
        // and drop 5 after 1.5, and each falls from y 607 to 507 in 0.3 seconds.
        Sprite* falling = addSprite(drop, {492, 607}, {.scale = 0});
        falling->run(sequence(wait(0.3 * i), together(scaleTo(0.3, 1), moveBy(0.3, {0, -100})), sound("Drop.mp3"),
                              removeSelf()));
    }
}

// CurrentToolNo_ is still Vinegar and that tool is marked used, so no panel tool can be picked
// during the eruption. The lava already has its tint, set when the colour was pressed.
void Science_Lava_Experiment::erupt() {
    sandFront_->hide();
    addParticles(numbered("Lava_Particle_%d.plist", SelectedColorNo_), {504, 533});
    lava_->show();
    lava_->run(sequence(animate("Sci_Lava_Anim_%d.png", 1, 12, 0.3), call([this] { praiseAt(glass_->position()); }),
                        repeat(3, animate("Sci_Lava_Anim_%d.png", 11, 12, 0.3)), call([this] { finale(); }), wait(1),
                        call([this] { finish(); })));
}

// The finger.

void Science_Lava_Experiment::onTouchesBegan(const Touch& touch) {
    const Vec2 finger = touch.point;
    // An open popup takes the whole touch, so nothing behind it can be picked, even when the press
    // hits no bottle.
    if (colours_->isOpen()) {
        if (const auto colour = colours_->press(finger, [this](int chosen) { chooseColour(chosen); })) {
            lava_->setTint(kTints.at(*colour - 1));
        }
        return;
    }
    if (canPick(bottle_, finger)) {
        audio().play("common tap.mp3");
        stopBeckoning(bottle_);
        held_ = bottle_;
        ring_->setPosition(kGlassMouth);
        shadow_->setOpacity(0);
    }
    if (!held_) {
        pickTool(finger);
    }
    // The visibility test matters because scoop_ exists from the start and is hidden outside its
    // turn. On the tap that starts scoopSand() it is still hidden, so that tap does not pick it
    // up.
    if (!held_ && scoop_->visible() && canPick(scoop_, finger)) {
        audio().play("common tap.mp3");
        stopBeckoning(scoop_);
        ring_->setPosition(kScoopTarget);
        held_ = scoop_;
    }
}

void Science_Lava_Experiment::onTouchesMoved(const Touch& touch) {
    const Vec2 finger = raisedTo(kFingerFloor, touch.point);
    // The scoop and the bottle ride above the finger to stay in view: a finger at (497, 458) holds
    // the scoop at (497, 523), right on kScoopTarget. Panel tools sit at the finger itself.
    if (held_ == scoop_) {
        scoop_->setPosition(finger + Vec2{0, kScoopLift});
    } else if (held_ == bottle_) {
        bottle_->setPosition(finger + Vec2{0, kBottleLift});
        bottle_->setZ(20);
    } else if (held_) {
        held_->setPosition(finger);
        held_->setZ(20);
    }
}

void Science_Lava_Experiment::onTouchesEnded(const Touch& /*touch*/) {
    if (!held_) {
        return;
    }
    if (held_ == scoop_) {
        held_ = nullptr;
        dropScoop();
    } else if (held_ == bottle_) {
        held_ = nullptr;
        dropBottle();
    } else {
        dropTool();
    }
    // The ring is parked last, since the drop methods above still test against it.
    park(ring_);
}

} // namespace game
