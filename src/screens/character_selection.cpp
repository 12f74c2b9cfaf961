/*
 * Lets the player leaf through the children and saves the one picked. The constructor builds the
 * sprites, with those that make an entrance still at scale or opacity 0; ViewStart brings them in
 * a second later, and the end of the ring's fade calls revealChild. From then on shown_, which
 * counts from 1, decides the picture, the eyelids, the name and the look of both arrows, and
 * confirm hands it to the game state and the store.
 */
#include "screens/character_selection.h"

namespace game {
namespace {

constexpr std::array<const char*, kChildCount> kNames{"James", "Henry", "Emma", "Aria"};
constexpr std::array<Vec2, 3> kStarPoints{{{522, 249}, {448, 266}, {603, 267}}};
constexpr Vec2 kMedallion{524, 385};
constexpr int kGreyedOut = 100; // an arrow at the end of the list
constexpr const char* kEntrySound = "Tool Entry & Exit 1.mp3";

/// Another child starts from home again, but keeps the levels that are open.
void savePick(int child) {
    UserDefaults& saved = store();
    // The first pick has no earlier child to compare with, so it resets nothing. Picking the same
    // child again leaves the progress alone too.
    if (!saved.getBool(keys::kHasPickedChild)) {
        saved.set(keys::kHasPickedChild, true);
    } else if (child != saved.getInt(keys::kPickedChild)) {
        saved.set(keys::kLastEnteredLevel, 1);
        // While this is set, showProgress doesn't start the bus ride by itself, even if the story
        // has reached it.
        saved.set(keys::kChildHasChanged, true);
        for (int level = 1; level <= kLastHomeLevel; ++level) {
            saved.set(keys::homeLevelDone(level), false);
        }
        saved.set(keys::kBusHasParked, false);
    }
    saved.set(keys::kPickedChild, child);
    saved.flush();
}

} // namespace

Character_Selection::Character_Selection() {
    state.IsComeFromMainScreen = true;
    assets().forgetTextures();

    background_ = addSprite("CS_BG.png", kCentre);
    addParticles("Snow_BgParticle.plist", middle());
    home_ = addSprite("Setting_Home.png", withInsets({58, 716}, kToLeftEdge));
    addLettering();
    addMedallion();
    play_ = addSprite("MS_PlayBtn.png", {518, 159}, {.scale = 0});

    scheduleOnce("start", 1, [this] { ViewStart(); });
}

void Character_Selection::addLettering() {
    headline_ = addSprite("CS_Choose_Text.png", {509, 737}, {.opacity = 0});
    headline_->run(forever(swell(1.5, 1), wait(3)));
    namePlate_ = addSprite("CS_Name_Text.png", {520, 597});
    namePlate_->setScale({0, 1});
    namePlate_->run(forever(hop(5, 20)));
    name_ = namePlate_->add<Label>(kNames.front(), "vtks noise.ttf", 80);
    name_->setPosition({309, 142});
    name_->setTint({255, 255, 0});
}

void Character_Selection::addMedallion() {
    light_ = addSprite("Welldone_Round_Light.png", kMedallion, {.opacity = 0});
    light_->run(radiate());
    ring_ = addSprite("Welldone_Char_Round.png", kMedallion, {.opacity = 0});
    ring_->run(spin(10));
    // The anchor is close to the lower edge, so the child grows upwards from the feet rather than
    // from the middle.
    child_ = addSprite(numbered("CS_Char_%d.png", shown_), {498, 314}, {.anchor = {0.5, 0.05}, .scale = 0});
    // As a child of the picture the eyelids follow its scale, but their own picture has to be
    // changed along with it.
    eyelids_ = child_->addSprite(numbered("CS_Char_EB_%d.png", shown_), child_->middle(), {.visible = false});
    eyelids_->run(blinkEyes(0.1));
    next_ = addSprite("CS_Next.png", {789, 378}, {.scale = 0});
    previous_ = addSprite("CS_Next.png", {213, 377}, {.scale = 0, .opacity = kGreyedOut});
    previous_->setFlippedX(true);
    for (int i = 0; i < 3; ++i) {
        // Each point gets its back and then its front star, which makes six entries in stars_.
        for (const char* picture : {"WellDone_Star_Back_%d.png", "WellDone_Star_%d.png"}) {
            stars_.push_back(addSprite(numbered(picture, i + 1), kStarPoints[i], {.opacity = 0}));
        }
    }
}

void Character_Selection::ViewStart() {
    headline_->run(fadeTo(0.3, 255));
    namePlate_->run(sequence(wait(0.2), sound(kEntrySound), popIn(0.3)));
    light_->run(fadeTo(0.2, 255));
    // The child appears 0.4 seconds after the start, while the play button waits a full second.
    ring_->run(sequence(wait(0.2), fadeTo(0.2, 255), call([this] { revealChild(); })));
    play_->run(sequence(wait(1), sound(kEntrySound), easeBackInOut(scaleTo(1, 1))));
}

void Character_Selection::revealChild() {
    audio().play(kEntrySound);
    child_->run(popIn(0.3));
    for (Sprite* arrow : {next_, previous_}) {
        // Only the scale is animated, so the left arrow keeps the grey it was given for the first
        // child.
        arrow->run(easeBackInOut(scaleTo(0.3, 1)));
    }
    for (Sprite* star : stars_) {
        star->run(fadeTo(0.4, 255));
    }
}

void Character_Selection::onTouchesBegan(const Touch& touch) {
    const bool idle = !background_->busy();
    if (idle && canPick(home_, touch.point)) {
        markUsed(home_);
        audio().play("common put.mp3");
        goTo(Screen::Title);
    } else if (idle && canPick(next_, touch.point)) {
        leaf(next_, +1);
    } else if (idle && canPick(previous_, touch.point)) {
        // Play doesn't wait for the lock: leaf changes shown_ at once, so a tap during the
        // animation picks the child that is coming in.
        leaf(previous_, -1);
    } else if (canPick(play_, touch.point)) {
        confirm();
    }
}

// Has no range check of its own. The caller must not step past either end, since kNames.at throws
// for a shown_ of 0 or 5.
void Character_Selection::leaf(Sprite* arrow, int direction) {
    arrow->run(sequence(easeBackIn(scaleTo(0.3, 0.8)), scaleTo(0.3, 1)));
    audio().play("common put.mp3");
    // An empty action that keeps the background busy, and with it the arrows and home locked, for
    // the half second in which the new child pops in.
    background_->run(wait(0.5));

    shown_ += direction;
    // Going from 3 to 4 greys the right arrow; going back to 3 makes both available again.
    previous_->setOpacity(shown_ == 1 ? kGreyedOut : kAvailable);
    next_->setOpacity(shown_ == kChildCount ? kGreyedOut : kAvailable);
    name_->setText(kNames.at(shown_ - 1));
    child_->setPicture(numbered("CS_Char_%d.png", shown_));
    // Back to nothing first, so that the new child grows in as the first one did.
    child_->setScale(0);
    child_->run(popIn(0.5));
    eyelids_->setPicture(numbered("CS_Char_EB_%d.png", shown_));
}

void Character_Selection::confirm() {
    markUsed(play_);
    audio().play("common put.mp3");
    state.WhichCharacter = shown_;
    savePick(shown_);
    goTo(Screen::Loading);
}

} // namespace game
