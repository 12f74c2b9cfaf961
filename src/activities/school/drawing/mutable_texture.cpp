/*
 * Keeps a picture in memory in one of five texel formats, where it can be read and changed before
 * it goes to the GPU. Single texels go through texelAt, which checks the range, and then decode or
 * encode; rgba opens the whole memory for bulk work. Changes stay in memory until apply converts
 * everything to RGBA and uploads it. dirty_ is set by setPixelAt and cleared by apply.
 */
#include "activities/school/drawing/mutable_texture.h"

#include "engine/coverage.h"

#include <GLES2/gl2.h>
#include <cstring>

namespace game {
namespace {

using Word = std::uint16_t;

Word wordAt(const std::byte* texel) {
    Word word = 0;
    // Copied bytewise, because a byte pointer need not be aligned for a 16-bit read.
    std::memcpy(&word, texel, sizeof word);
    return word;
}

void store(std::byte* texel, Word word) {
    std::memcpy(texel, &word, sizeof word);
}

constexpr std::uint8_t byte(unsigned value) {
    return static_cast<std::uint8_t>(value & 0xFFU);
}

Color decode(PixelFormat format, const std::byte* texel) {
    switch (format) {
    case PixelFormat::RGBA8888: {
        Color colour;
        std::memcpy(&colour, texel, sizeof colour);
        return colour;
    }
    case PixelFormat::A8: return {255, 255, 255, std::to_integer<std::uint8_t>(*texel)};
    case PixelFormat::RGB565: {
        const unsigned v = wordAt(texel);
        // The low bits stay zero, so full red, 0xF800, comes back as 248 and not 255.
        return {byte((v >> 8U) & 0xF8U), byte((v >> 3U) & 0xFCU), byte(v << 3U), 255};
    }
    case PixelFormat::RGBA4444: {
        const unsigned v = wordAt(texel);
        // Multiplying by 17 spreads four bits over the full range: 0 stays 0, 8 becomes 136 and 15
        // becomes 255.
        return {byte((v >> 12U) * 17), byte(((v >> 8U) & 0xFU) * 17), byte(((v >> 4U) & 0xFU) * 17),
                byte((v & 0xFU) * 17)};
    }
    case PixelFormat::RGB5A1: {
        const unsigned v = wordAt(texel);
        return {byte((v >> 8U) & 0xF8U), byte((v >> 3U) & 0xF8U), byte((v << 2U) & 0xF8U),
                byte((v & 1U) != 0 ? 255 : 0)};
    }
    }
    return {0, 0, 0, 0};
}

void encode(PixelFormat format, std::byte* texel, Color c) {
    const unsigned r = c.r;
    const unsigned g = c.g;
    const unsigned b = c.b;
    const unsigned a = c.a;
    switch (format) {
    case PixelFormat::RGBA8888: std::memcpy(texel, &c, sizeof c); return;
    case PixelFormat::A8: *texel = std::byte{c.a}; return;
    case PixelFormat::RGB565:
        store(texel, static_cast<Word>(((r >> 3U) << 11U) | ((g >> 2U) << 5U) | (b >> 3U)));
        return;
    case PixelFormat::RGBA4444:
        store(texel, static_cast<Word>(((r >> 4U) << 12U) | ((g >> 4U) << 8U) | ((b >> 4U) << 4U) | (a >> 4U)));
        return;
    case PixelFormat::RGB5A1:
        store(texel,
              static_cast<Word>(((r >> 3U) << 11U) | ((g >> 3U) << 6U) | ((b >> 3U) << 1U) | (a != 0 ? 1U : 0U)));
        return;
    }
}

} // namespace

std::size_t bytesPerTexel(PixelFormat format) {
    switch (format) {
    case PixelFormat::RGBA8888: return 4;
    case PixelFormat::A8: return 1;
    default: return 2;
    }
}

MutableTexture::MutableTexture(std::vector<std::byte> texels, PixelFormat format, int pixelsWide, int pixelsHigh,
                               Size contentSize)
    : Texture(Size{pixelsWide, pixelsHigh}), texels_(std::move(texels)), format_(format), pixelsWide_(pixelsWide),
      contentSize_(contentSize) {
    // Brings the memory to exactly the size the dimensions call for, cutting off a surplus or
    // filling a shortage with zeros, so apply can't read past the end.
    texels_.resize(static_cast<std::size_t>(pixelsWide) * pixelsHigh * bytesPerTexel(format));
    apply();
}

const std::byte* MutableTexture::texelAt(Vec2 texel) const {
    // Tested before truncation, so that -0.5 is refused rather than taken for 0.
    if (texel.x < 0 || texel.y < 0 || texel.x >= contentSize_.x || texel.y >= contentSize_.y) {
        return nullptr;
    }
    // The range is that of the content, but the step from row to row is the full pixel width. With
    // a width of 8, texel (2.7, 3) has index 3 * 8 + 2 = 26, which is byte 52 in a 16-bit format.
    const auto index = static_cast<std::size_t>(texel.y) * pixelsWide_ + static_cast<std::size_t>(texel.x);
    return texels_.data() + index * bytesPerTexel(format_);
}

std::byte* MutableTexture::texelAt(Vec2 texel) {
    return const_cast<std::byte*>(std::as_const(*this).texelAt(texel));
}

Color MutableTexture::pixelAt(Vec2 texel) const {
    const std::byte* found = texelAt(texel);
    return found ? decode(format_, found) : Color{0, 0, 0, 0};
}

bool MutableTexture::setPixelAt(Vec2 texel, Color colour) {
    std::byte* found = texelAt(texel);
    if (!found) {
        return false;
    }
    // The GPU still has the old texel until apply is called.
    dirty_ = true;
    encode(format_, found, colour);
    return true;
}

std::span<Color> MutableTexture::rgba() {
    if (format_ != PixelFormat::RGBA8888) {
        // Only RGBA8888 has the layout of Color; for the other formats the caller gets an empty
        // span. Writing through the span does not set dirty_.
        return {};
    }
    return {reinterpret_cast<Color*>(texels_.data()), texels_.size() / sizeof(Color)};
}

void MutableTexture::apply() {
    // The renderer blends premultiplied texels, whatever the format in memory.
    const int rows = static_cast<int>(size().y);
    engine::Image image{pixelsWide_, rows};
    const std::size_t step = bytesPerTexel(format_);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        // Works on a converted copy, so texels_ keeps its format and its plain colours, and later
        // reads don't see premultiplied values.
        image.pixels[i] = decode(format_, texels_.data() + i * step);
    }
    image.premultiply();
    setCoverage(engine::coverageOf(image));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelsWide_, rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    dirty_ = false;
}

} // namespace game
