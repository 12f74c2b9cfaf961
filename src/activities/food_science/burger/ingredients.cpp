/*
 * Lays out the kitchen's ingredients from one table, which gives each its picture, home and
 * z-order. They are created high above their homes and drop in one after another. After that,
 * sendHome and restock place them by the table's absolute positions, so it doesn't matter where
 * they were left.
 */
#include "activities/food_science/burger/ingredients.h"

namespace game {
namespace {

struct Place {
    const char* picture;
    Vec2 home;
    int z = kCounterZ;
};

/// In the order of `Item`.
constexpr std::array<Place, 12> kPlaces{{
    {"Burger_Panel_Pan.png", {7, 399}},
    {"Burger_Panel_Oil.png", {955, 449}},
    {"Burger_Panel_Burger_unfrye.png", {189, 255}, kCounterZ + 1},
    {"Burger_Panel_Burger_unfrye.png", {112, 250}},
    {"Burger_Panel_Burger_unfrye.png", {269, 251}},
    {"Burger_Panel_Bred.png", {529, 255}, kCounterZ + 1},
    {"Burger_Panel_Bred.png", {468, 282}},
    {"Burger_Panel_Bred.png", {581, 285}},
    {"Burger_Panel_Palak.png", {906, 271}},
    {"Burger_Panel_Tameto.png", {710, 373}},
    {"Burger_Panel_Cheez.png", {742, 270}},
    {"Burger_Panel_Cucumber.png", {840, 374}},
}};

// Added at creation and taken off by ToolEntry: the pan starts at (7, 1899) and comes down to (7,
// 399).
constexpr Vec2 kAbove{0, 1500};
constexpr int kGreyedOut = 150;

// Items count from 1 and rows from 0, hence the - 1.
const Place& placeOf(Ingredients::Item item) {
    return kPlaces.at(static_cast<std::size_t>(item) - 1);
}

} // namespace

Ingredients::Ingredients(Node& kitchen) : kitchen_(kitchen) {
    kitchen.addSprite("Burger_Burger_Kitchen.png", kCentre, {.z = kCounterZ});
    kitchen.addSprite("Burger_Kitchen_Front_Part.png", {795, 316}, {.z = kCounterZ});
    for (const auto& [picture, home, z] : kPlaces) {
        sprites_.push_back(kitchen.addSprite(picture, home + kAbove, {.z = z, .opacity = kUnavailable}));
    }
}

// The move is relative, so this may run only once; a second run would carry everything 1500 below
// its home.
void Ingredients::ToolEntry() const {
    Seconds delay = 0;
    for (Sprite* sprite : sprites_) {
        // The delay grows with each sprite: the first sets off after 0.1 seconds, the twelfth
        // after 1.2, landing at 1.5.
        sprite->run(sequence(wait(delay += 0.1), sound("Tool Entry & Exit 1.mp3"), moveBy(0.3, -kAbove)));
    }
}

void Ingredients::sendHome(Item item) const {
    (*this)[item]->setPosition(placeOf(item).home);
    (*this)[item]->setZ(kCounterZ);
}

void Ingredients::restock() const {
    // Unlike sendHome, this also brings back the table's own z-order and the unavailable look.
    for (const Item item : {Item::Oil, Item::Patty, Item::Bread}) {
        (*this)[item]->arrange(placeOf(item).home, {.z = placeOf(item).z, .opacity = kUnavailable});
    }
}

void Ingredients::toss(Item topping, Vec2 target, Seconds flight) const {
    (*this)[topping]->setOpacity(kGreyedOut);
    // A throwaway copy makes the flight and removes itself, while the greyed ingredient stays on
    // the panel. The item's own value numbers the picture, so item 9 flies as
    // Burger_Move_Item_9.png from row 8, at (906, 271).
    kitchen_
        .addSprite(numbered("Burger_Move_Item_%d.png", static_cast<int>(topping)), placeOf(topping).home, {.z = 50})
        ->run(sequence(moveTo(flight, target), removeSelf()));
}

} // namespace game
