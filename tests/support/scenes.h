#pragma once

#include "support/player.h"

namespace game {

/// A scene that a child can touch, and the screen from which it is reached when it is pushed over another.
struct PlayableScene {
    const char* name;
    Screen from;
};

inline constexpr std::array<PlayableScene, 15> kPlayableScenes{{
    {"MainScreen", Screen::Title},
    {"Character_Selection", Screen::CharacterSelection},
    {"BrushView", Screen::Bathroom},
    {"Dressup", Screen::DressingRoom},
    {"Puzzle_MainView", Screen::PuzzleRoom},
    {"JigsawPuzzleView", Screen::PuzzleRoom},
    {"MatchObjectView", Screen::PuzzleRoom},
    {"ConnectObjectView", Screen::PuzzleRoom},
    {"MusicView_PlayArea", Screen::MusicRoom},
    {"MusicView_BoyDrumRepairing", Screen::MusicRoom},
    {"MusicView_Girl1GuitarRepairing", Screen::MusicRoom},
    {"MusicView_Girl2DrumRepairing", Screen::MusicRoom},
    {"MusicView_Boy2HexaPhoneRepair", Screen::MusicRoom},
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
