#include "activities/home/bag_packing.h"
#include "support/player.h"

namespace game {
namespace {

/// Where the finger goes so that the thing it carries, drawn above it, meets the arrow over the bag.
constexpr Vec2 kIntoTheBag{672, 323};

/// The room object of a checklist row that is not ticked yet, if it can be picked up now.
Sprite* nextOnTheList() {
    for (const Sprite* tick : Player::findAll("BagPack_Right.png")) {
        const auto* row = dynamic_cast<const Sprite*>(tick->parent());
        if (row && Player::canSee(row) && tick->scale().x == 0) {
            const std::string& picture = row->picture();
            const int object = std::stoi(picture.substr(picture.rfind('_') + 1));
            if (Sprite* found = Player::offered(numbered("BagPack_UseTool_%d.png", object))) {
                return found;
            }
        }
    }
    return nullptr;
}

void nextStep(Player& player) {
    if (Sprite* bag = Player::offered("BagPack_Bag_1.png")) {
        player.tap(bag);
        player.wait(0.3);
        player.shot("bag-open");
    } else if (Sprite* object = nextOnTheList()) {
        player.drag(object, kIntoTheBag);
        player.wait(0.6);
        player.shot("packed");
    }
}

const Guide kGuide{typeid(BagPacking), nextStep};

} // namespace
} // namespace game
