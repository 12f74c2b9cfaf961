#pragma once

#include "app/namespace.h"
#include "engine/application.h"
#include "engine/handle.h"
#include "engine/image.h"

#include <SDL.h>
#include <functional>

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
    void present();
    /// Whether the platform tells which frame the window's buffer holds when the next is drawn into it: the game then
    /// draws only what changed since.
    bool knowsBufferAge() const { return static_cast<bool>(bufferAge_); }
    /// How many frames ago the buffer to be drawn into now was presented: 1 for the last, 0 if that is not known.
    int bufferAge() const { return bufferAge_ ? bufferAge_() : 0; }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    void open(Size size, bool fullscreen, const GlContextAttributes& attributes);
    static std::function<int()> findBufferAge();

    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<void, SDL_GL_DeleteContext> context_;
    std::function<int()> bufferAge_;
};

} // namespace game
