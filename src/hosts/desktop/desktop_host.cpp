#include "hosts/desktop/desktop_host.h"

#include "hosts/stand_in/card.h"

#include <SDL.h>
#include <array>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

constexpr const char* kOpener = "xdg-open";
constexpr Seconds kOpenerCheck = 0.1;

void sayNoBrowserWouldOpen(std::string_view url) {
    showMessageCard("No web browser would open", url);
}

/// The opener may stay until the browser that it started is closed, so it is looked at between frames, and the card
/// comes up if it gives up.
void watchOpener(pid_t opener, std::string_view url) {
    const std::string name = fmt::format("web page opener {}", opener);
    director().overlay().schedule(name, kOpenerCheck, [opener, name, url = std::string{url}] {
        int status = 0;
        const pid_t ended = ::waitpid(opener, &status, WNOHANG);
        if (ended == 0) {
            return;
        }
        director().overlay().unschedule(name);
        if (ended != opener || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            sayNoBrowserWouldOpen(url);
        }
    });
}

} // namespace

// The address goes to the opener as one argument, through no shell. Only web pages are opened: the opener would hand
// anything else to whichever program it finds.
void DesktopHost::openUrl(std::string_view url) {
    std::string address{url};
    std::array<char*, 3> arguments{const_cast<char*>(kOpener), address.data(), nullptr};
    pid_t opener = 0;
    const bool isWebPage = url.starts_with("https://") || url.starts_with("http://");
    if (!isWebPage || ::posix_spawnp(&opener, kOpener, nullptr, nullptr, arguments.data(), environ) != 0) {
        return sayNoBrowserWouldOpen(url);
    }
    watchOpener(opener, url);
}

void DesktopHost::showMessageBox(std::string_view message, std::string_view title) {
    title.empty() ? showMessageCard(message, "") : showMessageCard(title, message);
}

void DesktopHost::log(std::string_view line) {
    SDL_Log("%s", std::string{line}.c_str());
}

void DesktopHost::ShareGameLink(std::string_view address) {
    const bool copied = SDL_SetClipboardText(std::string{address}.c_str()) == 0;
    showMessageCard(copied ? "The link is on the clipboard" : "The link could not be copied", address);
}

} // namespace game
