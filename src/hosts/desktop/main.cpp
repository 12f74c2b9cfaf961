#include "app/build_settings.h"
#include "app/game_application.h"
#include "catalog.h"
#include "engine/files.h"
#include "hosts/desktop/frame_loop.h"
#include "hosts/desktop/options.h"
#include "hosts/stand_in/stand_in_ad_kit.h"

#include <fmt/format.h>

namespace game {
namespace {

namespace fs = std::filesystem;

/// The baker lists every file that it has put in the asset folder.
constexpr const char* kAssetList = "assets.list";

/// Trouble with the installed copy itself, which a parent who started the game from a menu must be shown.
struct BrokenInstall : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Beside the program in a build, or in the data folder of an installed copy.
fs::path findAssets() {
    const fs::path programFolder = fs::canonical("/proc/self/exe").parent_path();
    for (const char* relative : {"assets", settings::kInstalledAssets}) {
        if (fs::is_directory(programFolder / relative)) {
            return programFolder / relative;
        }
    }
    throw BrokenInstall{"the asset folder " + (programFolder / "assets").string() + " is missing"};
}

/// A missing picture would take its button and the way on with it, so the game does not start without all of them.
void checkAssets(const fs::path& folder) {
    constexpr std::size_t kNamed = 5;
    std::vector<std::string> missing;
    std::istringstream listed{engine::readFile(folder / kAssetList).value_or("")};
    std::size_t count = 0;
    for (std::string name; std::getline(listed, name); ++count) {
        if (!fs::exists(folder / name)) {
            missing.push_back(name);
        }
    }
    if (count == 0) {
        missing.emplace_back(kAssetList);
    }
    if (!missing.empty()) {
        const std::size_t named = std::min(missing.size(), kNamed);
        throw BrokenInstall{fmt::format("{} of the game's files {} missing from {}: {}{}", missing.size(),
                                        missing.size() == 1 ? "is" : "are", folder.string(),
                                        fmt::join(missing.begin(), missing.begin() + named, ", "),
                                        missing.size() > named ? " and more" : "")};
    }
}

/// The game has no upright layout, whatever shape a window manager first gives the window.
Size asLandscape(Size pixels) {
    return pixels.x > pixels.y ? pixels : Window::kUsualSize;
}

std::unique_ptr<Mixer> openMixer() {
    auto mixer = Mixer::open();
    if (!mixer) {
        engine::warn("no sound device could be opened; the game plays without sound");
    }
    return mixer;
}

void play(const Options& options) {
    engine::keepWarningsIn(options.dataFolder / "brindlewick.log");
    const fs::path assetFolder = findAssets();
    checkAssets(assetFolder);
    Window window{options.size, options.fullscreen, GameApplication::kGlContext};
    DesktopHost host{!options.offline};
    StandInAdKit adKit{options.allAds};
    Director engine{
        {host, assetFolder, options.dataFolder, asLandscape(window.pixels()), std::random_device{}(), openMixer()}};
    if (auto icon = assets().image("Icon.png")) {
        window.setIcon(std::move(*icon));
    }
    GameApplication application{host, adKit, createScene};
    // Each frame draws only what changed: over what the window's buffer holds, where the window tells how old that is,
    // or else into a frame that the game keeps in a texture of its own.
    director().setRedraw(window.knowsBufferAge() ? Director::Redraw::ChangesInPlace : Director::Redraw::Changes);
    application.launch();
    FrameLoop{window, application, host}.run();
}

} // namespace
} // namespace game

int main(int argc, char** argv) {
    try {
        if (const auto options = game::Options::parse(argc, argv)) {
            game::play(*options);
        }
        return 0;
    } catch (const game::BrokenInstall& error) {
        engine::warn(std::string{"brindlewick: "} + error.what());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brindlewick cannot start",
                                 (std::string{error.what()} + ".\n\nPlease install the game again.").c_str(), nullptr);
        return 1;
    } catch (const std::exception& error) {
        engine::warn(std::string{"brindlewick: "} + error.what());
        return 1;
    }
}
