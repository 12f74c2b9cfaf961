#pragma once

#include "engine/draw_list.h"
#include "engine/texture.h"

namespace engine {

/// Where pixels go: the window, or the frame buffer of a texture.
struct Target {
    Size pixels;
    unsigned framebuffer = 0;

    /// Textures are kept top row first, whereas OpenGL counts the window's rows from the bottom.
    bool topRowFirst() const { return framebuffer != 0; }
};

/// Shows draw lists through OpenGL ES 2. It needs a current context for as long as it lives.
class Renderer {
public:
    Renderer();

    static void clear(const Target& target, Color color);
    void render(const DrawList& list, const Target& target);
    /// Has the driver compile the shaders that it makes for each way of blending and sampling the first time that it
    /// meets it, which is otherwise the first frame's work. Only the first call does anything, and it may leave a pixel
    /// of the target changed.
    void warmUp(const Target& target);
    /// The target's pixels, upright and still premultiplied.
    static Image read(const Target& target);

private:
    GlObject program_;
    GlObject vertexBuffer_;
    int projectionUniform_;
    Texture white_{Image{1, 1, kWhite}};
    bool warm_ = false;
};

} // namespace engine
