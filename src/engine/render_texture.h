#pragma once

#include "engine/renderer.h"
#include "engine/sprite.h"

#include <filesystem>
#include <span>

namespace engine {

/// A sprite that can be painted on. It starts transparent, and every call takes effect at once.
/// Its texture is upright, and other sprites may show it even after this one has gone.
class RenderTexture : public Sprite {
public:
    explicit RenderTexture(Size size);

    void clear();
    /// Draws a node and its children as if this were their parent. `corner` is the point of that space that lands
    /// on the bottom left corner.
    void paint(const Node& node, Vec2 corner = {});
    /// Draws the brush once on each point.
    void stamp(const Node& brush, std::span<const Vec2> points);

    /// Upright, with straight alpha.
    Image snapshot() const;
    /// A failure leaves an earlier file as it was.
    [[nodiscard]] bool saveToFile(const std::filesystem::path& file) const;

private:
    Target target() const { return {size(), framebuffer_.name()}; }
    void render(const DrawList& list);

    GlObject framebuffer_;
    Rect painted_;
};

} // namespace engine
