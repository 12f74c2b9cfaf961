/*
 * Plays the tooth-brushing scene one step at a time. Each call of nextStep looks at what is on
 * offer and acts on the first match in its chain, so the order of the branches decides which tool
 * goes first, and no progress is remembered between calls.
 */
#include "activities/home/brush_view.h"
#include "support/player.h"

namespace game {
namespace {

/// Rubs with a tool until the game takes it out of the hand.
void useUp(Player& player, Sprite* tool, Vec2 point) {
    // The end is read from the tool, not from the dirt, so the point needs no check of its own.
    player.rub(tool, point, [tool] { return !isAvailable(tool); });
}

/// Carries a tool from drop to drop; `reach` leads from the finger to where the tool works.
void visitDrops(Player& player, Sprite* tool, Vec2 reach) {
    player.shot("before-drops");
    player.press(Player::centreOf(tool));
    int visited = 0;
    for (const Sprite* drop : Player::findAll("BrushView_water_drop.png")) {
        // Asked anew for each drop, since the tool may be taken away or a drop parked during the
        // slide.
        if (isAvailable(tool) && !isParked(drop)) {
            // With a reach of {-135, 220}, a drop at {500, 300} needs the finger at {635, 80}.
            player.slideTo(drop->position() - reach);
            if (++visited == 4) {
                player.shot("among-drops");
            }
        }
    }
    // Ends the press above, even when the tool has gone early.
    player.lift();
}

void nextStep(Player& player) {
    if (Sprite* knob = Player::offered("BrushView_WaterNal_*Btn.png")) {
        player.wait(0.5);
        player.tap(knob);
        player.wait(1);
        player.shot("tap");
    } else if (Sprite* brush = Player::offered("Brushview_PanelTool_1.png")) {
        player.drag(brush, {510, 340});
    } else if (Sprite* tube = Player::offered("Brushview_PanelTool_2.png")) {
        player.drag(tube, {500, 360});
        player.wait(0.8);
        player.shot("squeeze");
    } else if (Sprite* pasted = Player::offered("BrushView_UseTool_1.png")) {
        useUp(player, pasted, {677, 490});
    } else if (Sprite* glass = Player::offered("Brushview_PanelTool_3.png")) {
        player.drag(glass, {462, 345});
        player.wait(1);
        player.shot("drink");
        player.wait(3.6);
        player.shot("spit");
    } else if (Sprite* cleaner = Player::offered("Brushview_PanelTool_4.png")) {
        useUp(player, cleaner, {509, 334});
    } else if (Sprite* spray = Player::offered("Brushview_PanelTool_6.png")) {
        visitDrops(player, spray, {-135, 220});
    } else if (Sprite* towel = Player::offered("Brushview_PanelTool_5.png")) {
        visitDrops(player, towel, {0, 55});
    }
}

const Guide kGuide{typeid(BrushView), nextStep};

} // namespace
} // namespace game
