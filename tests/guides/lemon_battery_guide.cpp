#include "activities/food_science/science_electric_experiment.h"
#include "support/player.h"

namespace game {
namespace {

/// Where the finger takes each close-up tool: the knife is held by its handle, behind and below its point.
constexpr std::array<Vec2, 3> kCloseUpTargets{{{602, 594}, {603, 541}, {365, 524}}};

bool isOpen(std::string_view picture) {
    const Sprite* sheet = Player::seen(picture);
    return sheet && sheet->opacity() == 255;
}

Sprite* targetRing() {
    for (Sprite* ring : Player::allSeen("round_Indicator.png")) {
        if (ring->scale() == Vec2{0.8, 0.8}) {
            return ring;
        }
    }
    return nullptr;
}

/// Picks a tool up, and takes it to the ring that its pick shows.
void carryToTheRing(Player& player, const Sprite* tool) {
    player.press(Player::centreOf(tool));
    if (const Sprite* ring = targetRing()) {
        player.slideTo(Player::centreOf(ring));
    }
    player.lift();
    player.wait(0.3);
}

/// Goes on with the slit from its next mark, one mark at a time.
void cut(Player& player) {
    std::vector<Sprite*> marks = Player::findAll("round_Indicator.png");
    std::erase_if(marks, [](const Sprite* mark) { return mark->scale() != Vec2{0.3, 2.0} || isParked(mark); });
    if (marks.empty()) {
        return;
    }
    player.press(marks.front()->position());
    for (const Sprite* mark : marks) {
        player.moveTo(mark->position() + Vec2{2, 0});
        player.wait(0.15);
    }
    player.lift();
    player.shot("cut");
}

void useCloseUp(Player& player) {
    for (int tool = 1; tool <= 3; ++tool) {
        if (const Sprite* picked = Player::offered(numbered("Science_Elec_Popup_PanelTool_%d.png", tool))) {
            player.drag(picked, kCloseUpTargets.at(tool - 1));
            player.wait(0.4);
            player.shot("close-up");
            return;
        }
    }
    if (Player::seen("Sci_Elec_Popup_Lemon_[2-9].png")) {
        cut(player);
    }
}

void useBench(Player& player) {
    for (int number = 1; number <= 10; ++number) {
        const Sprite* tool = Player::offered(numbered("Science_Elec_PanelTool_%d.png", number));
        if (!tool) {
            continue;
        }
        if (number == 1 || (number >= 5 && number <= 9)) {
            carryToTheRing(player, tool);
        } else {
            player.tap(tool);
            player.wait(1);
        }
        player.shot("bench");
        return;
    }
}

void nextStep(Player& player) {
    if (isOpen("Sci_Elec_Light_Popup.png")) {
        if (const Sprite* bulb = Player::seen(player.boardChoice("Sci_Elec_Light_Popup_Light_%d.png", 2))) {
            player.tap(bulb); // its badge first, if it has one
            player.wait(1);
        }
    } else if (const Sprite* done = Player::seen("CommonDoneButton.png")) {
        player.wait(1);
        player.tap(done);
    } else if (const Sprite* light = Player::offered("Sci_Elec_UseLight_?_1.png")) {
        player.tap(light);
        player.wait(1);
        player.shot("lit");
    } else if (isOpen("Sci_Exp_Popup_BG.png")) {
        useCloseUp(player);
    } else {
        useBench(player);
    }
}

const Guide kGuide{typeid(Science_Electric_Experiment), nextStep};

} // namespace
} // namespace game
