/*
 * Runs the game in real time: each pass empties SDL's event queue, works out how many fixed steps
 * are due, runs them, then draws once and presents if the draw asks for it. Events act on the loop
 * through shared state: the director, the application and the host's quitting flag, which is
 * tested at the start of a pass.
 */
#include "hosts/desktop/frame_loop.h"

#include "engine/frame_pacer.h"

#include <thread>

namespace game {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<Seconds>;

constexpr int kMinimisedNapMilliseconds = 250;

} // namespace

void FrameLoop::run() {
    FramePacer pacer;
    // Starts one step in the past, so that the first pass has at least a full step's time to hand
    // over.
    auto last = Clock::now() - std::chrono::duration_cast<Clock::duration>(Duration{Director::kStep});
    while (!host_.quitting) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            handle(event);
        }
        if (!director().animating()) {
            // Given no event to fill, the wait leaves whatever woke it in the queue for the next
            // pass. Resetting the clock keeps the nap from being played back as steps.
            SDL_WaitEventTimeout(nullptr, kMinimisedNapMilliseconds);
            last = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        const int steps = pacer.stepsFor(Duration{now - std::exchange(last, now)}.count());
        if (steps == 0) {
            std::this_thread::sleep_for(Duration{pacer.untilNextStep()});
            continue;
        }
        for (int i = 0; i < steps; ++i) {
            director().step();
        }
        director().resizeWindow(window_.pixels());
        if (director().draw(window_.bufferAge())) {
            window_.present();
        }
    }
}

// SDL reports the first finger on a touch screen as the mouse, and SIGTERM as a request to quit.
void FrameLoop::handle(const SDL_Event& event) {
    Input& input = director().input();
    switch (event.type) {
    case SDL_QUIT: host_.quitting = true; break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
    case SDL_MOUSEMOTION: input.touchMoved(worldPoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.touchBegan(worldPoint(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.touchEnded();
        }
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
            input.backKey();
        }
        break;
    default: break;
    }
}

void FrameLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    // The button may be released over another window, and that release might not arrive here.
    case SDL_WINDOWEVENT_FOCUS_LOST: director().input().touchEnded(); break;
    // The window's pixels may be gone, or laid out anew.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: director().redrawEverythingNext(); break;
    case SDL_WINDOWEVENT_MINIMIZED: application_.enterBackground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // A window can be maximized without having been minimized, and then there is no background
        // to return from.
        if (!director().animating()) {
            application_.enterForeground();
        }
        break;
    default: break;
    }
}

/// A drag that leaves the window stays on its edge, as a finger stays on the glass.
Vec2 FrameLoop::worldPoint(int x, int y) const {
    // On a screen with two pixels to the unit, an x of -10 becomes -20 and is then clamped to 0.
    const Vec2 pixel = window_.toPixels({x, y});
    const Size limit = director().windowPixels();
    return director().windowToWorld({std::clamp(pixel.x, 0.0, limit.x), std::clamp(pixel.y, 0.0, limit.y)});
}

} // namespace game
