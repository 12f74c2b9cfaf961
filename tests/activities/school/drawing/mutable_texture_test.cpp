/*
 * Checks what colours become after a round trip through several pixel formats, which coordinates a
 * texture accepts, and how its dirty flag follows writes. Most of it uses a 4 by 4 buffer with 3
 * by 3 texels of content, so that padding can be told from content.
 */
#include "activities/school/drawing/mutable_texture.h"
#include "support/bare_engine.h"

#include <cstring>

namespace game {
namespace {

using MutableTextures = BareEngine;

/// A texture of 4 by 4 texels of which only 3 by 3 are content.
MutableTexture textureOf(PixelFormat format) {
    return {std::vector<std::byte>(16 * bytesPerTexel(format)), format, 4, 4, {3, 3}};
}

TEST_F(MutableTextures, ReadBackWhatTheirFormatKeeps) {
    struct Case {
        PixelFormat format;
        Color written;
        Color read;
    };
    // Five- and six-bit channels come back shifted, so white reads 31 * 8 = 248 and 63 * 4 = 252.
    // Four-bit ones are widened by 17, and 15 * 17 is 255 again. An alpha of 1 is already enough
    // to set the single alpha bit.
    for (const auto& [format, written, read] : {
             Case{PixelFormat::RGBA8888, {1, 2, 3, 4}, {1, 2, 3, 4}},
             Case{PixelFormat::RGB565, kWhite, {248, 252, 248, 255}},
             Case{PixelFormat::A8, {10, 20, 30, 40}, {255, 255, 255, 40}},
             Case{PixelFormat::RGBA4444, kWhite, kWhite},
             Case{PixelFormat::RGBA4444, {17, 34, 51, 68}, {17, 34, 51, 68}},
             Case{PixelFormat::RGB5A1, {255, 255, 255, 1}, {248, 248, 248, 255}},
             Case{PixelFormat::RGB5A1, {255, 255, 255, 0}, {248, 248, 248, 0}},
         }) {
        MutableTexture texture = textureOf(format);
        EXPECT_TRUE(texture.setPixelAt({2.9, 1}, written));
        EXPECT_EQ(texture.pixelAt({2, 1}), read);
    }
}

TEST_F(MutableTextures, AddressOnlyTheirContent) {
    MutableTexture texture = textureOf(PixelFormat::RGBA8888);
    // A coordinate of -0.5 must not be cut to 0, and column 3 lies in the buffer but is padding.
    for (const Vec2 outside : {Vec2{-0.5, 1}, Vec2{1, -0.5}, Vec2{3, 1}, Vec2{1, 3}}) {
        EXPECT_FALSE(texture.setPixelAt(outside, kWhite)) << testing::PrintToString(outside);
        EXPECT_EQ(texture.pixelAt(outside), (Color{0, 0, 0, 0}));
    }
    EXPECT_FALSE(texture.dirty());
    EXPECT_TRUE(texture.setPixelAt({2.99, 2.99}, kWhite));
    EXPECT_TRUE(texture.dirty());
    texture.apply();
    EXPECT_FALSE(texture.dirty());
}

TEST_F(MutableTextures, ReadSixteenBitWordsAsTheyLie) {
    std::vector<std::byte> texels(2);
    // Red sits in the top four bits: 1, 2, 3 and 4 times 17 give the expected colour. With its two
    // bytes swapped, the word would read as (51, 68, 17, 34).
    const std::uint16_t word = 0x1234;
    std::memcpy(texels.data(), &word, sizeof word);
    const MutableTexture texture{std::move(texels), PixelFormat::RGBA4444, 1, 1, {1, 1}};
    EXPECT_EQ(texture.pixelAt({0, 0}), (Color{17, 34, 51, 68}));
}

} // namespace
} // namespace game
