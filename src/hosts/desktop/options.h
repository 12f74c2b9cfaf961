#pragma once

#include "hosts/desktop/window.h"

#include <filesystem>

namespace game {

/// The command line.
struct Options {
    Size size = Window::kUsualSize;
    bool fullscreen = false;
    std::filesystem::path dataFolder;
    bool offline = false;
    bool allAds = false;

    /// Nothing when the help or the version was asked for, and has been printed. Throws for a bad option.
    static std::optional<Options> parse(int argc, const char* const* argv);
};

} // namespace game
