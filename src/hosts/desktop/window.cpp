#include "hosts/desktop/window.h"

#include <stdexcept>

namespace game {
namespace {

constexpr GlContextAttributes kBareMinimum{5, 6, 5, 0, 0, 0, 0};

[[noreturn]] void giveUp(const std::string& what) {
    throw std::runtime_error{what + ": " + SDL_GetError()};
}

} // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Brindlewick");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        giveUp("cannot reach a display");
    }
    // For want of a display SDL falls back on drawing into memory, and the game would play on unseen.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view{"offscreen"}) {
        throw std::runtime_error{"cannot reach a display"};
    }
}

Window::Window(Size size, bool fullscreen, const GlContextAttributes& attributes) {
    open(size, fullscreen, attributes);
    if (!context_) {
        open(size, fullscreen, kBareMinimum);
    }
    if (!context_) {
        giveUp("cannot open a window with OpenGL ES 2");
    }
    SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(kSmallestSize.x), static_cast<int>(kSmallestSize.y));
    SDL_GL_SetSwapInterval(1);
}

void Window::open(Size size, bool fullscreen, const GlContextAttributes& attributes) {
    for (const auto& [attribute, value] :
         std::initializer_list<std::pair<SDL_GLattr, int>>{{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
                                                           {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
                                                           {SDL_GL_CONTEXT_MINOR_VERSION, 0},
                                                           {SDL_GL_RED_SIZE, attributes.red},
                                                           {SDL_GL_GREEN_SIZE, attributes.green},
                                                           {SDL_GL_BLUE_SIZE, attributes.blue},
                                                           {SDL_GL_ALPHA_SIZE, attributes.alpha},
                                                           {SDL_GL_DEPTH_SIZE, attributes.depth},
                                                           {SDL_GL_STENCIL_SIZE, attributes.stencil},
                                                           {SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples}}) {
        SDL_GL_SetAttribute(attribute, value);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x), static_cast<int>(size.y)};
    // Full screen is a wish that only a window manager grants. Without one (a kiosk that starts the game alone) the
    // window would keep its first size while the game drew for the whole screen, so it starts as large as the screen.
    if (fullscreen && SDL_GetDisplayBounds(0, &place) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    }
    window_.reset(SDL_CreateWindow("Brindlewick", place.x, place.y, place.w, place.h, flags));
    if (window_) {
        context_.reset(SDL_GL_CreateContext(window_.get()));
    }
}

Size Window::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {width, height};
}

Vec2 Window::toPixels(Vec2 point) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return point * pixels() / Size{width, height};
}

void Window::setIcon(Image icon) {
    const Handle<SDL_Surface, SDL_FreeSurface> surface{SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32)};
    SDL_SetWindowIcon(window_.get(), surface.get());
}

} // namespace game
