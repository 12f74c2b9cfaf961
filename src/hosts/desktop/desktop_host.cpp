#include "hosts/desktop/desktop_host.h"

#include "hosts/stand_in/card.h"

#include <SDL.h>

namespace game {

void DesktopHost::openUrl(std::string_view url) {
    if (SDL_OpenURL(std::string{url}.c_str()) != 0) {
        showMessageCard("No web browser would open", url);
    }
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
