#include "app/build_settings.h"
#include "app/game_application.h"
#include "catalog.h"
#include "hosts/desktop/frame_loop.h"
#include "hosts/desktop/options.h"
#include "hosts/stand_in/stand_in_ad_kit.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// Beside the program in a build, or in the data folder of an installed copy.
fs::path findAssets() {
    const fs::path programFolder = fs::canonical("/proc/self/exe").parent_path();
    for (const char* relative : {"assets", settings::kInstalledAssets}) {
        if (fs::is_directory(programFolder / relative)) {
            return programFolder / relative;
        }
    }
    throw std::runtime_error{"the asset folder " + (programFolder / "assets").string() + " is missing"};
}

/// The game has no upright layout, whatever shape a window manager first gives the window.
Size asLandscape(Size pixels) {
    return pixels.x > pixels.y ? pixels : Window::kUsualSize;
}

void play(const Options& options) {
    const fs::path assetFolder = findAssets();
    Window window{options.size, options.fullscreen, GameApplication::kGlContext};
    DesktopHost host{!options.offline};
    StandInAdKit adKit{options.allAds};
    Director engine{
        {host, assetFolder, options.dataFolder, asLandscape(window.pixels()), std::random_device{}(), Mixer::open()}};
    if (auto icon = assets().image("Icon.png")) {
        window.setIcon(std::move(*icon));
    }
    GameApplication application{host, adKit, createScene};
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
    } catch (const std::exception& error) {
        engine::warn(std::string{"brindlewick: "} + error.what());
        return 1;
    }
}
