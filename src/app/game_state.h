#pragma once

#include "app/routing.h"

#include <array>
#include <cstdint>

namespace game {

inline constexpr int kChildCount = 4;

/// What screens tell each other. They pass no arguments: one writes here and replaces the scene, the next reads.
/// It lasts for the process; what outlasts that is in keys.h.
struct GameState {
    Catalog catalog = nullptr;

    // Where the player is.
    int WhichCharacter = 1;   ///< 1 James, 2 Henry, 3 Emma, 4 Aria
    int WhichLevel = 0;       ///< 1 to 11; 5 is the bus ride, and the classroom that it ends in
    int WhichSubLevelOpn = 0; ///< the open entry of a sub-hub, 1 or 2; 0 in the sub-hub itself
    bool IsWellDone = false;  ///< the activity has just ended in success
    int LevelRateCount = 0;   ///< level ends since the rate popup was last offered

    // For the loading screen.
    bool IsComeFromMainScreen = false;
    bool IsComeFromLevel = false; ///< a home button was pressed
    bool IsSubLevelFoodView = false;
    bool IsSublevelScienceView = false;
    bool IsSubViewDone = false; ///< an activity of a sub-hub has ended

    // Popups. The settings overlay clears these as it goes, so that none outlives its scene.
    bool IsVideoPopUpOpn = false; ///< an activity has asked for the video offer and waits for its end
    bool isVideoPopup = false;    ///< the offer is on screen
    bool isPlayAreaPopupOpen = false;
    bool IsSubViewVideoWatch = false;

    // What pushed scenes and their rooms tell each other.
    bool IsZoomBoardViewDone = false;
    bool IsZoomBoardPictureSaved = false; ///< and its picture has been written
    int WhichConnectObjectOpen = 3;
    int PuzzleNoStore = 0;                       ///< the previous jigsaw's picture
    std::array<bool, 10> IsMusicToolsRepaired{}; ///< 1 first drum, 2 guitar, 3 second drum, 4 saxophone
    int WhichBoyDrumSelect = 1;
    int WhichGirl1GuitarSelect = 1;

    // Sound.
    bool isBG_Sound = true;
    double BG_Music_Vol = 0.1;
    bool isFirstTime = false; ///< the music has been started

    // Ads.
    bool AdmobDisplay = true; ///< the scene may be rescaled for the banner
    bool Reward_Success = false;
    int SECOND_AFTER_AD = 0;
    std::int64_t AdDisplayTime = 0;
    std::int64_t AdCounter = 0;

    // The window.
    Size CurscreenSize;     ///< in pixels, at launch
    bool isIphone5 = false; ///< the wide-screen layout, which launch turns on everywhere
    int I5_Width = 0;
    int I5_Height = 0;
};

inline GameState state;

} // namespace game
