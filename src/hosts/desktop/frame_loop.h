#pragma once

#include "engine/application.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/window.h"

namespace game {

/// Feeds the window's events to the game and steps it in real time, until somebody quits.
class FrameLoop {
public:
    FrameLoop(Window& window, Application& application, DesktopHost& host)
        : window_(window), application_(application), host_(host) {}

    void run();
    void handle(const SDL_Event& event);

private:
    void handleWindowEvent(const SDL_WindowEvent& event);
    Vec2 worldPoint(int x, int y) const;

    Window& window_;
    Application& application_;
    DesktopHost& host_;
};

} // namespace game
