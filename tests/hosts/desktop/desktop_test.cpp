/*
 * Tests the desktop host from outside and from within. The command line is parsed directly, and
 * the built program is also run to check its exit code and output. Window events are fed by hand
 * to a frame loop, while the web page and clipboard tests call the host's own methods and look for
 * the card that results. Environment variables belong to the whole process, so the web page test
 * puts PATH back right after each call.
 */
#include "engine/files.h"
#include "hosts/desktop/frame_loop.h"
#include "hosts/desktop/options.h"
#include "support/command.h"
#include "support/player.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <thread>

namespace game {
namespace {

using testing::HasSubstr;

// The quotes keep a build path with spaces in it one word for the shell.
const std::string kProgram = "'" BUILD_DIR "/brindlewick'";

TEST(CommandLine, IsUnderstood) {
    ::setenv("XDG_DATA_HOME", "/somewhere", 1);
    const std::array arguments{"brindlewick", "--size", "800x480", "--offline", "--all-ads", "--fullscreen"};
    const Options options = Options::parse(arguments.size(), arguments.data()).value();
    EXPECT_EQ(options.size, Size(800, 480));
    EXPECT_TRUE(options.offline && options.allAds && options.fullscreen);
    EXPECT_EQ(options.dataFolder, "/somewhere/brindlewick");

    for (const auto& [option, answer] : {std::pair{" --help", "--data-dir"}, {" --version", "Brindlewick 1."}}) {
        const Outcome outcome = runCommand(kProgram + option);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_THAT(outcome.output, HasSubstr(answer));
    }
}

TEST(CommandLine, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    // Only the program is copied here, so when it runs from this folder it has no assets beside
    // it.
    const ScratchFolder elsewhere;
    std::filesystem::copy(BUILD_DIR "/brindlewick", elsewhere.path());
    for (const auto& [command, complaint] : std::vector<std::pair<std::string, std::string>>{
             {kProgram + " --frobnicate", "--frobnicate"},
             {kProgram + " --size 768x1280", "landscape"},
             {kProgram + " --size 1280x768x3", "landscape"},
             {kProgram + " --size 300x200", "from 320x192 up to 8192 wide"},
             {kProgram + " --size 8200x768", "from 320x192 up to 8192 wide"},
             {"-u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + elsewhere.path().string() + " " +
                  (elsewhere / "brindlewick").string(),
              "asset folder"},
             {"SDL_VIDEODRIVER=dummy " + kProgram, "OpenGL"},
             {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/ " + kProgram, "display"}}) {
        // Since env comes last, a case may begin with -u or with a variable. Leak detection is off
        // because its report would add lines and could change the exit code, and a program that
        // starts after all is stopped after 60 seconds and fails the check for exit code 1.
        const Outcome outcome = runCommand("ASAN_OPTIONS=detect_leaks=0 timeout 60 env " + command);
        EXPECT_EQ(outcome.exitCode, 1) << command;
        EXPECT_THAT(outcome.output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST(WindowEvents, LosingFocusOrMinimisingPutsTheHeldToolBack) {
    Player player{Screen::Bathroom};
    player.wait(3);
    FrameLoop loop{offscreenWindow(), player.application(), player.host};
    const auto windowIs = [&](Uint8 what) { loop.handle({.window = {SDL_WINDOWEVENT, 0, 0, what, 0, 0, 0, 0, 0}}); };
    const Sprite* brush = Player::find("Brushview_PanelTool_1.png");

    for (const Uint8 interruption : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        loop.handle({.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 318, 360}});
        // The pointer goes as far right as x 5000, yet the brush has to stop at x 1152.
        loop.handle({.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, 5000, 68, 0, 0}});
        player.step();
        EXPECT_LT(distance(brush->position(), {1152, 620}), 1e-6);
        windowIs(interruption);
        player.step();
        // The brush must be back exactly, which also lets the second round pick it up with the
        // same press.
        EXPECT_EQ(brush->position(), Vec2(190, 249));
    }
    // The loop ends with the minimising, so the animation has stopped here and only the restore
    // starts it again.
    EXPECT_FALSE(director().animating());
    windowIs(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(director().animating());
}

/// The desktop's web page opener, as a script that notes what it was given and answers with `exitCode`.
void installOpener(const ScratchFolder& folder, int exitCode) {
    const std::filesystem::path opener = folder / "xdg-open";
    // Each argument gets a line of its own and is appended, so an address split in two, or a
    // second call, would show up in the file.
    ASSERT_TRUE(replaceFile(opener, fmt::format("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '{}'\nexit {}\n",
                                                (folder / "given").string(), exitCode)));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
}

TEST(WebPages, OpenThroughTheDesktopsOpenerOrACardSaysThatNoneWould) {
    const std::string usualPath = std::getenv("PATH");
    // The spaces, quotes and command substitutions would be acted on if a shell read the address:
    // it would then create a file named "opened", which the end of each case looks for.
    const std::string oddAddress = "https://example.org/a b'\"$(touch opened);`touch opened`";
    struct Case {
        const char* what;
        std::optional<int> openerAnswers; ///< no opener at all, if none
        std::string address;
        bool opens;
    };
    for (const Case& each : std::vector<Case>{{"no opener", std::nullopt, "https://example.org/rate", false},
                                              {"a failing opener", 3, "https://example.org/rate", false},
                                              {"an opener", 0, oddAddress, true},
                                              {"not a web page", 0, "--help", false},
                                              {"a file", 0, "file:///etc/passwd", false}}) {
        const ScratchFolder folder;
        if (each.openerAnswers) {
            installOpener(folder, *each.openerAnswers);
        }
        // PATH is replaced, not extended, so that the machine's own opener cannot be found. The
        // qualified call below bypasses any override in the player's host and runs the desktop
        // code itself.
        Player player;
        ::setenv("PATH", folder.path().c_str(), 1);
        player.host.DesktopHost::openUrl(each.address);
        ::setenv("PATH", usualPath.c_str(), 1);
        // The opener is a process of its own, so this waits on the real clock: for a card, or for a moment after the
        // opener has noted its address.
        const auto given = folder / "given";
        using Clock = std::chrono::steady_clock;
        auto until = Clock::now() + std::chrono::seconds{5};
        for (bool noted = false; Player::all<Card>().empty() && Clock::now() < until;) {
            player.wait(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds{20});
            // The exchange yields the old value and stores the new one, so the condition holds
            // only in the round that first sees the file. An address noted after 0.3 seconds ends
            // the wait at about 0.8 instead of 5, which leaves a failing opener half a second to
            // bring up its card. Without the check on the old value each round would push the end
            // further back.
            if (!std::exchange(noted, std::filesystem::exists(given)) && noted) {
                until = Clock::now() + std::chrono::milliseconds{500};
            }
        }
        const auto cards = Player::all<Card>();
        EXPECT_EQ(cards.empty(), each.opens) << each.what;
        if (!cards.empty()) {
            EXPECT_EQ(Player::all<Label>().at(0)->text(), "No web browser would open") << each.what;
            EXPECT_EQ(Player::all<Label>().at(1)->text(), each.address) << each.what;
        }
        const bool ran = std::filesystem::exists(given);
        // For an address that is not a web page, the opener must not even be started, though one
        // is installed.
        EXPECT_EQ(ran, each.openerAnswers && each.address.starts_with("https")) << each.what;
        if (each.opens) {
            // Equality with a single line shows one call with one argument, unchanged by quoting.
            EXPECT_EQ(readFile(given), each.address + "\n");
        }
        EXPECT_FALSE(std::filesystem::exists("opened"));
    }
}

TEST(Sharing, PutsTheLinkOnTheClipboardAndSaysSo) {
    Player player;
    player.host.DesktopHost::ShareGameLink("https://example.org/game");
    // SDL hands over a copy of the text that the caller has to release with SDL_free, which the
    // handle does.
    const Handle<char, SDL_free> clipboard{SDL_GetClipboardText()};
    EXPECT_STREQ(clipboard.get(), "https://example.org/game");
    EXPECT_THAT(Player::all<Label>().at(0)->text(), HasSubstr("on the clipboard"));
    player.pressBack();
    EXPECT_TRUE(Player::all<Card>().empty());
}

} // namespace
} // namespace game
