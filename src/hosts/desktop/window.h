#pragma once

#include "app/namespace.h"
#include "engine/application.h"
#include "engine/handle.h"
#include "engine/image.h"

#include <SDL.h>

namespace game {

/// A window with a current OpenGL ES 2 context. Making one throws, with a line for the player, when there can be none.
class Window {
public:
    static constexpr Size kUsualSize{1280, 768};
    static constexpr Size kSmallestSize{320, 192};

    Window(Size size, bool fullscreen, const GlContextAttributes& attributes);

    Size pixels() const;
    /// From the units of mouse events, which on a dense screen are larger than pixels.
    Vec2 toPixels(Vec2 point) const;
    void setIcon(Image icon);
    void present() { SDL_GL_SwapWindow(window_.get()); }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    void open(Size size, bool fullscreen, const GlContextAttributes& attributes);

    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<void, SDL_GL_DeleteContext> context_;
};

} // namespace game
