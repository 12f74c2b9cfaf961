/*
 * Starts the game on saved files with damaged, unknown or extreme contents and plays each until a
 * level ends. Every entry of kOddSaves becomes a test of its own: its text is wrapped into a
 * UserDefaults.xml in a scratch folder, and the Player launches from there.
 */
#include "engine/files.h"
#include "support/player.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace game {
namespace {

struct OddSave {
    const char* name;
    // Raw text that goes into the file as it stands, so it may also be malformed on purpose.
    std::string entries; ///< besides that the game has been launched before
};

// Nothing is escaped here, so a key or value with a quote or an angle bracket would break the
// file's structure.
std::string entry(const char* type, std::string_view key, std::string_view value) {
    return fmt::format(R"(<{} key="{}" value="{}"/>)", type, key, value);
}

std::string number(std::string_view key, long value) {
    return entry("int", key, std::to_string(value));
}

// The cases go from a file that cannot be parsed, through wrong types and unknown keys, to numbers
// just outside and far outside the range the game uses, including both ends of a 32-bit integer.
// Some add further flags, so that the odd number is read on the path it belongs to, such as a
// chosen child for the odd child numbers.
const std::vector<OddSave> kOddSaves{
    {"broken", "<int key="},
    {"not a number", entry("int", "WhichLevelComplete", "three")},
    {"unknown keys and types", entry("int", "Unheard", "3") + entry("string", "WhichLevelComplete", "7") +
                                   entry("bool", "WhichLevelSelected", "true") + "<colour key=\"a\" value=\"b\"/>"},
    {"story below", number("WhichLevelComplete", -5) + number("WhichLevelSelected", 0)},
    {"story at nothing", number("WhichLevelComplete", 0) + number("WhichLevelSelected", -1)},
    {"story beyond", number("WhichLevelComplete", 12) + number("WhichLevelSelected", 12)},
    {"story far beyond", number("WhichLevelComplete", 2'147'483'647) + number("WhichLevelSelected", -2'147'483'648) +
                             entry("bool", "ISLevelDoorOpen", "true") + entry("bool", "ISReachParking", "true")},
    {"bus ride with wild levels", number("WhichLevelComplete", 5) + number("WhichLevelSelected", 99) +
                                      number(numbered("FirstFourLevelComplete_%d", 6), 7)},
    {"child 0", number("WhichCharacterSelect", 0) + entry("bool", "ISFirstTimeSelectChar", "true")},
    {"child 9", number("WhichCharacterSelect", 9) + entry("bool", "ISFirstTimeSelectChar", "true")},
    {"odd open levels", number(numbered("FirstFourLevelComplete_%d", 2), -1) +
                            number(numbered("FirstFourLevelComplete_%d", 3), 2'147'483'647) +
                            number(numbered("FirstFourLevelComplete_%d", 99), 1)},
    {"wild ad keys", number("SECOND_AFTER_AD", 2'147'483'647) + number("AdCounter", -2'147'483'648) +
                         number("AdDisplayTime", 2'147'483'647) + entry("float", "AdScale", "-3e38")},
    {"overlong strings", entry("string", std::string(100'000, 'k'), std::string(1'000'000, 'v')) +
                             entry("string", "WhichCharacterSelect", std::string(100'000, '9'))},
};

class OddSavedGame : public testing::TestWithParam<OddSave> {};

TEST_P(OddSavedGame, StillReachesTheMapAndPlaysOn) {
    // Declared before the Player and so destroyed after it, which keeps the folder in place for as
    // long as the game can still write to it.
    const ScratchFolder data;
    // The file must exist before the Player is made, since the launch reads it. ISFirstTime marks
    // the game as launched before; otherwise the launch would write its defaults over the odd
    // entries.
    ASSERT_TRUE(replaceFile(data / "UserDefaults.xml", "<userDefaults>" + entry("bool", "ISFirstTime", "true") +
                                                           GetParam().entries + "</userDefaults>"));
    Player player{{.dataFolder = data.path()}};
    player.playUntil([] { return nameOfStage() == "LevelScreen"; }, 120);
    player.shot("map");
    // Reaching the map is not enough: a level must also open from it and be played to its end, as
    // a bad number may only do harm once it is used to choose a level or a child.
    player.playUntil([] { return nameOfStage() != "LevelScreen"; }, 120);
    player.playUntil([] { return Player::levelHasEnded(); });
}

// GoogleTest accepts only letters, digits and underscores in these names, so "child 0" becomes
// "child_0". The names must also differ from each other, which a new entry has to respect.
INSTANTIATE_TEST_SUITE_P(Saves, OddSavedGame, testing::ValuesIn(kOddSaves), [](const auto& each) {
    std::string name = each.param.name;
    std::ranges::replace(name, ' ', '_');
    return name;
});

} // namespace
} // namespace game
