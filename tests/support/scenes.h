#pragma once

#include "support/player.h"

namespace game {

/// A scene that a child can touch, and the screen from which it is reached when it is pushed over another.
struct PlayableScene {
    const char* name;
    Screen from;
};

inline constexpr auto kPlayableScenes = std::to_array<PlayableScene>({
    {"MainScreen", Screen::Title},
    {"Character_Selection", Screen::CharacterSelection},
    {"LevelScreen", Screen::Map},
    {"BrushView", Screen::Bathroom},
    {"BedRoomClean", Screen::Bedroom},
    {"BagPacking", Screen::SchoolBag},
    {"Dressup", Screen::DressingRoom},
    {"SchoolRoomCleaning", Screen::Classroom},
    {"ClassRoomBoardDraw", Screen::Classroom},
    {"Puzzle_MainView", Screen::PuzzleRoom},
    {"JigsawPuzzleView", Screen::PuzzleRoom},
    {"MatchObjectView", Screen::PuzzleRoom},
    {"ConnectObjectView", Screen::PuzzleRoom},
    {"Drawing_MainView", Screen::DrawingRoom},
    {"MusicView_PlayArea", Screen::MusicRoom},
    {"MusicView_BoyDrumRepairing", Screen::MusicRoom},
    {"MusicView_Girl1GuitarRepairing", Screen::MusicRoom},
    {"MusicView_Girl2DrumRepairing", Screen::MusicRoom},
    {"MusicView_Boy2HexaPhoneRepair", Screen::MusicRoom},
    {"LevelScreen_FoodView", Screen::FoodHub},
    {"BurgerView", Screen::Burger},
    {"PopCornView", Screen::Popcorn},
    {"LevelScreen_ScienceView", Screen::ScienceHub},
    {"Science_Electric_Experiment", Screen::LemonBattery},
    {"Science_Lava_Experiment", Screen::Lava},
});

/// Plays up to the scene, starting over if the level ends without having offered it.
inline void reach(Player& player, const PlayableScene& scene) {
    do {
        player.jumpTo(scene.from);
        player.playUntil([&scene] { return nameOfStage() == scene.name || Player::levelHasEnded(); });
    } while (nameOfStage() != scene.name);
}

} // namespace game
