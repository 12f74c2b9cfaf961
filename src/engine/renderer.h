#pragma once

#include "engine/draw_list.h"
#include "engine/texture.h"

#include <optional>
#include <span>
#include <string_view>

namespace engine {

/// Where pixels go: the window, or the frame buffer of a texture.
struct Target {
    Size pixels;
    unsigned framebuffer = 0;

    /// Textures are kept top row first, whereas OpenGL counts the window's rows from the bottom.
    bool topRowFirst() const { return framebuffer != 0; }
};

/// Whole pixels of a target, counted from its bottom left corner.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }
    int top() const { return y + height; }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

PixelBox intersection(const PixelBox& a, const PixelBox& b);

/// Whether names parted by spaces, as drivers list their extensions, hold the name.
bool listsName(std::string_view names, std::string_view name);

/// Shows draw lists through OpenGL ES 2. It needs a current context for as long as it lives.
class Renderer {
public:
    Renderer();

    /// Whether the driver offers the extension.
    static bool has(std::string_view extension);
    /// Whether one frame buffer can be copied into another, as from OpenGL ES 3 on.
    bool copiesFrameBuffers() const { return copiesFrameBuffers_; }

    static void clear(const Target& target, Color color);
    void render(const DrawList& list, const Target& target);
    /// Draws the list again within `areas` alone, over `background`. The areas count rows from the bottom, as the
    /// window does, whichever way the target keeps them. Every pixel within them comes out as a clear and a `render`
    /// would have left it.
    void redraw(const DrawList& list, const Target& target, std::span<const PixelBox> areas, Color background);
    /// Has the driver compile the shaders that it makes for each way of blending and sampling the first time that it
    /// meets it, which is otherwise the first frame's work. Only the first call does anything, and it may leave a pixel
    /// of the target changed.
    void warmUp(const Target& target);
    bool warm() const { return warm_; }
    /// The target's pixels, upright and still premultiplied.
    static Image read(const Target& target);

private:
    /// A part of the target, in its own rows, and the box of the world that may paint there.
    struct Within {
        PixelBox pixels;
        Rect seen;
    };

    void prepare(const DrawList& list, const Target& target);
    /// Draws the quads from `from` on, those alone that may paint `within` if there is one.
    void drawBatches(const DrawList& list, const Target& target, const std::optional<Within>& within,
                     std::size_t from = 0);

    GlObject program_;
    GlObject vertexBuffer_;
    int projectionUniform_;
    Texture white_{Image{1, 1, kWhite}};
    bool warm_ = false;
    bool copiesFrameBuffers_;
};

} // namespace engine
