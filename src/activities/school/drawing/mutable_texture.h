#pragma once

#include "engine/texture.h"

#include <cstddef>
#include <vector>

namespace game {

using engine::Color;
using engine::Size;
using engine::Vec2;

/// How a texel is laid out in memory. 16-bit texels are native-order words.
enum class PixelFormat { RGBA8888, RGB565, A8, RGBA4444, RGB5A1 };

std::size_t bytesPerTexel(PixelFormat format);

/// A texture that keeps its texels in memory, to be read and painted one at a time and then sent to the GPU whole.
class MutableTexture final : public engine::Texture {
public:
    /// Takes the texels over: rows of `pixelsWide` texels, top row first. Only `contentSize` of them is addressed.
    MutableTexture(std::vector<std::byte> texels, PixelFormat format, int pixelsWide, int pixelsHigh, Size contentSize);

    PixelFormat format() const { return format_; }
    /// Transparent black outside the content.
    Color pixelAt(Vec2 texel) const;
    /// Changes the copy in memory only. False outside the content.
    bool setPixelAt(Vec2 texel, Color colour);
    /// Sends every texel to the GPU.
    void apply();
    bool dirty() const { return dirty_; }

    /// The texels of an RGBA8888 texture, for those who paint many at a time; they must call `markDirty`.
    std::span<Color> rgba();
    void markDirty() { dirty_ = true; }

private:
    std::byte* texelAt(Vec2 texel);
    const std::byte* texelAt(Vec2 texel) const;

    std::vector<std::byte> texels_;
    PixelFormat format_;
    int pixelsWide_;
    Size contentSize_;
    bool dirty_ = false;
};

} // namespace game
