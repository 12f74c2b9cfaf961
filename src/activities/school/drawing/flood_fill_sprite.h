#pragma once

#include "activities/school/drawing/mutable_texture.h"
#include "engine/image.h"
#include "engine/sprite.h"

namespace game {

/// A picture that takes paint like a bucket: a touch fills the area of one colour under the finger, up to the
/// texels of any other colour. Black is the outline and is never filled, nor is anything outside the picture.
class FloodFillSprite : public engine::Sprite {
public:
    /// Shows the picture, which it takes over. Any earlier picture stays with whoever else still shows it.
    void initWithImage(engine::Image image);

    /// Fills the area under a point of the world, and sends the picture to the GPU once.
    void fillFromPoint(Vec2 point, Color colour);

    const std::shared_ptr<MutableTexture>& mutableTexture() const { return texture_; }

    /// The fill alone, in memory, from a texel counted from the top left corner. It does not reach the GPU.
    void fillTexels(int x, int row, Color colour);

private:
    /// A stretch of one row, both ends painted.
    struct FillRange {
        int startX;
        int endX;
        int y;
    };

    bool fillable(std::size_t index) const;
    void linearFillFromX(int x, int row);

    std::shared_ptr<MutableTexture> texture_;
    Color fillColour_{0, 0, 0, 0};
    Color seedColour_{0, 0, 0, 0};
    std::vector<FillRange> runs_;
    /// One flag for each texel, in the order of the texels.
    std::vector<std::uint8_t> visited_;
    std::span<Color> texels_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace game
