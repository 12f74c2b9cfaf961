/*
 * Turns the command line into Options: flags write straight into the struct, the size goes through
 * its own check, and the data folder is filled in afterwards if none was given. Help and version
 * end in an empty result, while a bad option leaves as an exception for the caller.
 */
#include "hosts/desktop/options.h"

#include "app/build_settings.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace game {
namespace {

// The window can be no smaller, since the game's layout needs the room, and no driver makes one larger.
constexpr int kNarrowest = static_cast<int>(Window::kSmallestSize.x);
constexpr int kLowest = static_cast<int>(Window::kSmallestSize.y);
constexpr int kWidest = 8192;

Size parseSize(const std::string& text) {
    std::istringstream in{text};
    int width = 0;
    int height = 0;
    // Reading the height must itself reach the end of the text, so "1280x768" passes and
    // "1280x768px" fails. Height needs no upper limit: it must be less than the width, so 8191 at
    // most.
    if (!(in >> width) || in.get() != 'x' || !(in >> height) || !in.eof() || width < kNarrowest || height < kLowest ||
        width > kWidest || width <= height) {
        throw std::runtime_error{fmt::format("--size wants a landscape size such as 1280x768, wider than tall, from "
                                             "{}x{} up to {} wide, not {}",
                                             kNarrowest, kLowest, kWidest, text)};
    }
    return {width, height};
}

std::filesystem::path usualDataFolder() {
    // A relative XDG_DATA_HOME is passed over, and without HOME the data goes under the current
    // folder.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') {
        return std::filesystem::path{data} / "brindlewick";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path{home ? home : "."} / ".local/share/brindlewick";
}

} // namespace

std::optional<Options> Options::parse(int argc, const char* const* argv) {
    Options options;
    CLI::App app{"Brindlewick: one school day, for small hands.", "brindlewick"};
    app.set_version_flag("--version", std::string{"Brindlewick "} + settings::kVersion);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    const auto setSize = [&options](const std::string& text) { options.size = parseSize(text); };
    app.add_option_function<std::string>("--size", setSize, "The window's size, landscape only")->type_name("WxH");
    app.add_option("--data-dir", options.dataFolder, "Where progress and drawings are kept")->type_name("DIR");
    app.add_flag("--offline", options.offline, "Tell the game that there is no network");
    app.add_flag("--all-ads", options.allAds, "Show the stand-in banner and interstitial too");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        app.exit(answered);
        return std::nullopt;
    }
    if (options.dataFolder.empty()) {
        options.dataFolder = usualDataFolder();
    }
    return options;
}

} // namespace game
