#pragma once

#include "support/player.h"

namespace game {

/// A scene that a child can touch, and the screen from which it is reached when it is pushed over another.
struct PlayableScene {
    const char* name;
    Screen from;
};

inline constexpr std::array<PlayableScene, 12> kPlayableScenes{{
    {"MainScreen", Screen::Title},
    {"Character_Selection", Screen::CharacterSelection},
    {"BrushView", Screen::Bathroom},
    {"Dressup", Screen::DressingRoom},
    {"SchoolRoomCleaning", Screen::Classroom},
    {"ClassRoomBoardDraw", Screen::Classroom},
    {"Puzzle_MainView", Screen::PuzzleRoom},
    {"JigsawPuzzleView", Screen::PuzzleRoom},
    {"MatchObjectView", Screen::PuzzleRoom},
    {"ConnectObjectView", Screen::PuzzleRoom},
    {"BurgerView", Screen::Burger},
    {"PopCornView", Screen::Popcorn},
}};

/// Plays up to the scene, starting over if the level ends without having offered it.
inline void reach(Player& player, const PlayableScene& scene) {
    do {
        player.jumpTo(scene.from);
        player.playUntil([&scene] { return nameOfStage() == scene.name || Player::levelHasEnded(); });
    } while (nameOfStage() != scene.name);
}

} // namespace game
