#include "hosts/desktop/window.h"

#include "engine/renderer.h"

// Only the library's own types, not those of the windowing systems beneath it.
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace game {
namespace {

constexpr GlContextAttributes kBareMinimum{5, 6, 5, 0, 0, 0, 0};

[[noreturn]] void giveUp(const std::string& what) {
    throw std::runtime_error{what + ": " + SDL_GetError()};
}

/// Functions of a library that SDL has loaded by this name, opened again here to be called directly: through SDL, a
/// name that the library does not know may still give a function.
class Library {
public:
    explicit Library(const char* name) : library_(SDL_LoadObject(name)) {}

    template <typename Function>
    Function* find(const char* name) const {
        return library_ ? reinterpret_cast<Function*>(SDL_LoadFunction(library_.get(), name)) : nullptr;
    }

private:
    Handle<void, SDL_UnloadObject> library_;
};

/// EGL, when the context is its own.
struct Egl {
    Library library{"libEGL.so.1"};
    decltype(&eglGetCurrentContext) currentContext =
        library.find<decltype(eglGetCurrentContext)>("eglGetCurrentContext");
    decltype(&eglGetCurrentDisplay) currentDisplay =
        library.find<decltype(eglGetCurrentDisplay)>("eglGetCurrentDisplay");
    decltype(&eglGetCurrentSurface) currentSurface =
        library.find<decltype(eglGetCurrentSurface)>("eglGetCurrentSurface");
    decltype(&eglQueryString) queryString = library.find<decltype(eglQueryString)>("eglQueryString");
    decltype(&eglSurfaceAttrib) setSurfaceAttribute = library.find<decltype(eglSurfaceAttrib)>("eglSurfaceAttrib");
    decltype(&eglQuerySurface) querySurface = library.find<decltype(eglQuerySurface)>("eglQuerySurface");

    bool current() const {
        return currentContext && currentDisplay && currentSurface && queryString && setSurfaceAttribute &&
               querySurface && currentContext() != EGL_NO_CONTEXT;
    }
};

/// GLX, when the context is its own, as on X11 by default. Only what is asked of it is declared.
struct Glx {
    struct Display;
    using Drawable = unsigned long;
    static constexpr int kBackBufferAge = 0x20F4;

    Library library{"libGL.so.1"};
    Library x11{"libX11.so.6"};
    using CurrentContext = void*();
    using CurrentDisplay = Display*();
    using CurrentDrawable = Drawable();
    using ExtensionsString = const char*(Display*, int);
    using QueryDrawable = void(Display*, Drawable, int, unsigned int*);
    using DefaultScreen = int(Display*);
    CurrentContext* currentContext = library.find<CurrentContext>("glXGetCurrentContext");
    CurrentDisplay* currentDisplay = library.find<CurrentDisplay>("glXGetCurrentDisplay");
    CurrentDrawable* currentDrawable = library.find<CurrentDrawable>("glXGetCurrentDrawable");
    ExtensionsString* extensionsString = library.find<ExtensionsString>("glXQueryExtensionsString");
    QueryDrawable* queryDrawable = library.find<QueryDrawable>("glXQueryDrawable");
    DefaultScreen* defaultScreen = x11.find<DefaultScreen>("XDefaultScreen");

    bool current() const {
        return currentContext && currentDisplay && currentDrawable && extensionsString && queryDrawable &&
               defaultScreen && currentContext() != nullptr;
    }
};

std::function<int()> eglBufferAge() {
    auto egl = std::make_shared<const Egl>();
    if (!egl->current()) {
        return {};
    }
    EGLDisplay display = egl->currentDisplay();
    EGLSurface surface = egl->currentSurface(EGL_DRAW);
    const char* extensions = egl->queryString(display, EGL_EXTENSIONS);
    if (listsName(extensions ? extensions : "", "EGL_EXT_buffer_age")) {
        return [egl, display, surface] {
            EGLint age = 0;
            return egl->querySurface(display, surface, EGL_BUFFER_AGE_EXT, &age) == EGL_TRUE ? age : 0;
        };
    }
    // Some configurations can keep each presented frame in the buffer instead, to be drawn over.
    EGLint behaviour = 0;
    if (egl->setSurfaceAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
        egl->querySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
        behaviour == EGL_BUFFER_PRESERVED) {
        return [] { return 1; };
    }
    return {};
}

std::function<int()> glxBufferAge() {
    auto glx = std::make_shared<const Glx>();
    if (!glx->current()) {
        return {};
    }
    Glx::Display* display = glx->currentDisplay();
    const Glx::Drawable drawable = glx->currentDrawable();
    // Asked of a driver that does not know it, the age would be an X error, which ends the program.
    const char* extensions = glx->extensionsString(display, glx->defaultScreen(display));
    if (!listsName(extensions ? extensions : "", "GLX_EXT_buffer_age")) {
        return {};
    }
    return [glx, display, drawable] {
        unsigned int age = 0;
        glx->queryDrawable(display, drawable, Glx::kBackBufferAge, &age);
        return static_cast<int>(age);
    };
}

} // namespace

/// How old the window's buffer is, where the platform tells.
std::function<int()> Window::findBufferAge() {
    // A window drawn into memory for the tests has a single buffer, which keeps whatever was drawn into it.
    if (SDL_GetCurrentVideoDriver() == std::string_view{"offscreen"}) {
        return [] { return 1; };
    }
    auto age = eglBufferAge();
    return age ? age : glxBufferAge();
}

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
    bufferAge_ = findBufferAge();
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

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
    // A window drawn into memory for the tests shows its frame to nobody, and its swap leaves the frame undrawn: the
    // next frame's clear would throw it away unseen. A real window's swap has the frame drawn.
    if (SDL_GetCurrentVideoDriver() == std::string_view{"offscreen"}) {
        glFinish();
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
