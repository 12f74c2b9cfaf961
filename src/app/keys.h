#pragma once

#include "engine/text.h"

/// The names in the saved game. Their spelling is part of the file format.
namespace game::keys {

// Progress.
inline constexpr const char* kHasLaunched = "ISFirstTime";
inline constexpr const char* kStoryLevel = "WhichLevelComplete"; ///< where the story stands, not the furthest level
inline constexpr const char* kLastEnteredLevel = "WhichLevelSelected";
inline constexpr const char* kAllLevelsComplete = "AllLevelComplete";
inline constexpr const char* kBusHasParked = "ISReachParking";
inline constexpr const char* kGateIsOpen = "ISLevelDoorOpen";
inline constexpr const char* kCameThroughGate = "DirectComeFromSchoolView";
inline constexpr const char* kHasRated = "IsRivewDone";

/// 1 once the level is open.
inline std::string levelIsOpen(int level) {
    return engine::numbered("FirstFourLevelComplete_%d", level);
}

// The child.
inline constexpr const char* kHasPickedChild = "ISFirstTimeSelectChar";
inline constexpr const char* kPickedChild = "WhichCharacterSelect";
inline constexpr const char* kChildHasChanged = "ChangeCharValue";

inline std::string homeLevelDone(int level) {
    return engine::numbered("WhichLevelComplete_%d", level);
}

// Ads.
inline constexpr const char* kAdScale = "AdScale";
inline constexpr const char* kAdInterval = "SECOND_AFTER_AD";
inline constexpr const char* kAdCounter = "AdCounter";
inline constexpr const char* kAdDisplayTime = "AdDisplayTime";
inline constexpr const char* kVideoWasWatched = "IsVideoComplated";

} // namespace game::keys
