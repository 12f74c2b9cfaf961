#pragma once

#include "activities/food_science/choice_popup.h"
#include "activities/food_science/popcorn/cooker.h"
#include "activities/food_science/popcorn/cooking_clock.h"
#include "activities/food_science/popcorn/flavours.h"

namespace game {

/// Level 10, the second kitchen. Oil, garlic and corn go into the cooker and pop under its lid; two scoops fill a box,
/// which gets a flavour and a colour and is served. All colours but the first wait behind a video.
class PopCornView : public Kitchen, public VideoUnlockTarget {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<PopCornView>(); }
    PopCornView();

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void UnlockVideoItems() override { colours_.unlockAll(); }

private:
    /// What is dragged, in the order of the recipe.
    enum class Stage { Oil, Garlic, Packet, Kernels, Lid, Scoop, Flavour };
    using Step = void (PopCornView::*)();

    void ViewStart();
    void open() override { begin(Stage::Oil); }
    void resetStation() override;

    void begin(Stage stage);
    /// The utensil of any stage but the last, which has six.
    Utensil& utensil();
    void CallIndication();
    void ShowArrow();
    /// Makes the ring wait for a tap.
    void offerTap(Vec2 place, Step onTap);

    Utensil* pickUp(Vec2 finger);
    Rect dropZone() const;
    void use();
    Then praiseAndBegin(Stage stage);
    void popCorn();
    void liftLid();
    void scoop();
    void finishScoop();
    void OpenBoxPopup() { colours_.open(); }
    void paintBox(int colour);
    void serveBox();

    PoppingChoices CreatePopCornPopup();

    Sprite* counter_ = addSprite("PopCorn_Panle.png", kCentre, {.z = kCounterZ});
    Flavours flavours_{*this};
    Utensil oil_{*this, {"Burger_Panel_Oil.png", {955, 380}, 25}, standingAt(25)};
    PopcornBox box_{*this};
    Cooker cooker_{*this};
    Utensil lid_{*this, {"Popcorn_Cooker_Panel_Cap.png", {24, 405}, 24}, {.z = kCounterZ}};
    Sprite* cornBowl_ = addSprite("PopCorn_Corn_up_Part.png", {279, 254}, {.z = 21});
    Sprite* garlicBowl_ = addSprite("PopCorn_Grill_up-Part.png", {456, 263}, {.z = 21});
    Utensil spoon_{*this, {"Popcorn_grill_Spoon.png", {446, 270}, 21}, {.z = 24}};
    Utensil packet_{*this, {"Popcorn_PanelCornPackate.png", {623, 267}, kCounterZ}, {.z = kCounterZ}};
    Utensil griddle_{*this, {"Popcorn_Dana_Taveto.png", {231, 278}, 21}, {.z = 21}};
    Sprite* ring_ = addHintRing(*this, ParkedPosition, kKitchenHintZ);
    Sprite* arrow_ = addSprite("Arrow_Indication.png", ParkedPosition, {.z = kKitchenHintZ, .visible = false});
    PoppingChoices colours_ = CreatePopCornPopup();
    CookingClock clock_{*this};

    Stage stage_ = Stage::Oil;
    Utensil* held_ = nullptr;
    Step onRingTap_ = nullptr;
    int scoops_ = 0;
};

} // namespace game
