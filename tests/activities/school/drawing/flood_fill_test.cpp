/*
 * Checks the flood fill sprite against a slow breadth-first fill and against results worked out by
 * hand. Small builders draw pictures that strain a fill: noise, isolated texels, a long winding
 * path, many parallel stripes. The fixture puts a picture on the scene as a sprite, a test fills
 * it by texel or by finger point, and the texture is then read back and compared. Further tests
 * cover very dark paint, the moment a fill reaches the screen, and the replacing of a picture.
 */
#include "activities/school/drawing/flood_fill_sprite.h"
#include "support/bare_engine.h"

#include <queue>
#include <random>

namespace game {
namespace {

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kPaint{17, 148, 232, 255};

/// The plainest fill there is, to hold the quick one to.
Image naivelyFilled(Image image, int x, int row, Color paint) {
    // Copied, not referenced, because the texel it comes from is painted over as soon as the fill
    // begins.
    const Color seed = image.at(x, row);
    const auto alike = [seed](Color c) { return c.r == seed.r && c.g == seed.g && c.b == seed.b; };
    if (seed.r == 0 && seed.g == 0 && seed.b == 0) {
        return image;
    }
    // Progress is tracked here and not by colour. When the paint equals the seed colour, painted
    // texels still look fillable, and without these marks they would be queued for ever.
    std::vector<bool> seen(image.pixels.size());
    std::queue<std::pair<int, int>> next;
    const auto visit = [&](int column, int line) {
        if (column >= 0 && line >= 0 && column < image.width && line < image.height &&
            !seen[static_cast<std::size_t>(line) * image.width + column] && alike(image.at(column, line))) {
            seen[static_cast<std::size_t>(line) * image.width + column] = true;
            next.emplace(column, line);
        }
    };
    for (visit(x, row); !next.empty(); next.pop()) {
        const auto [column, line] = next.front();
        image.at(column, line) = paint;
        visit(column - 1, line);
        visit(column + 1, line);
        visit(column, line - 1);
        visit(column, line + 1);
    }
    return image;
}

Image texelsOf(const FloodFillSprite& sprite) {
    const std::span<const Color> texels = sprite.mutableTexture()->rgba();
    // The copy below has no bounds check, so the texture must not hold more texels than the
    // sprite's size gives: no padding at the row ends.
    Image image{static_cast<int>(sprite.size().x), static_cast<int>(sprite.size().y)};
    std::ranges::copy(texels, image.pixels.begin());
    return image;
}

Image noise(int width, int height, double ink, unsigned seed) {
    std::mt19937 random{seed};
    std::bernoulli_distribution isInk{ink};
    Image image{width, height, kWhite};
    for (Color& pixel : image.pixels) {
        if (isInk(random)) {
            pixel = kBlack;
        }
    }
    return image;
}

Image checkerboard(int width, int height) {
    Image image{width, height, kWhite};
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            // White texels touch each other only at their corners. A fill from (10, 10), sum 20
            // and so white, must paint that one texel and nothing else.
            if ((x + row) % 2 == 1) {
                image.at(x, row) = kBlack;
            }
        }
    }
    return image;
}

/// A one-texel path that winds in from the edge, between walls of black.
Image spiral(int size) {
    Image image{size, size, kBlack};
    int left = 0;
    int top = 0;
    int right = size - 1;
    int bottom = size - 1;
    while (left <= right && top <= bottom) {
        for (int x = left; x <= right; ++x)
            image.at(x, top) = kWhite;
        for (int row = top; row <= bottom; ++row)
            image.at(right, row) = kWhite;
        // The bottom run stops two columns short of the left side, and the climb in that column
        // stops at top + 2, where the next ring starts. With size 201 the first ring ends at (2,
        // 2) and the second begins there, so the path never breaks.
        for (int x = right; x >= left + 2 && bottom > top; --x)
            image.at(x, bottom) = kWhite;
        for (int row = bottom; row >= top + 2 && left + 2 <= right; --row)
            image.at(left + 2, row) = kWhite;
        left += 2;
        top += 2;
        right -= 2;
        bottom -= 2;
    }
    return image;
}

/// Vertical stripes under a full top row: one fill holds a run for every stripe at once.
Image comb(int width, int height) {
    Image image{width, height, kWhite};
    for (int row = 1; row < height; ++row) {
        // At a width of 1024 this leaves 512 white stripes in the even columns, joined only
        // through row 0.
        for (int x = 1; x < width; x += 2) {
            image.at(x, row) = kBlack;
        }
    }
    return image;
}

class FloodFill : public BareEngine {
protected:
    FloodFillSprite& sprite(Image image) {
        auto* fill = scene().add<FloodFillSprite>();
        fill->initWithImage(std::move(image));
        fill->setAnchor({0, 0});
        return *fill;
    }
};

TEST_F(FloodFill, PaintsExactlyWhatANaiveFillPaints) {
    struct Case {
        const char* name;
        Image picture;
        int x, row;
    };
    // The start points include corners of the picture, and the last case fills with the colour
    // already there, which has to end and change nothing.
    const std::vector<Case> cases{
        {"sparse noise", noise(300, 200, 0.3, 1), 150, 100},
        {"dense noise", noise(257, 131, 0.45, 2), 3, 7},
        {"wider than the screen", noise(1100, 800, 0.2, 3), 1099, 799},
        {"checkerboard", checkerboard(64, 48), 10, 10},
        {"spiral", spiral(201), 0, 0},
        {"comb", comb(1024, 768), 0, 0},
        {"blank", Image{1024, 768, kWhite}, 1023, 0},
        {"already in the paint", Image{64, 48, kPaint}, 5, 5},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        FloodFillSprite& fill = sprite(each.picture);
        fill.fillTexels(each.x, each.row, kPaint);
        const Image expected = naivelyFilled(each.picture, each.x, each.row, kPaint);
        EXPECT_TRUE(texelsOf(fill).pixels == expected.pixels);
    }
}

TEST_F(FloodFill, KeepsPaintOffBlackAndCoversTranslucentTexels) {
    struct Case {
        Color seed;
        Color paint;
        Color result;
    };
    // Black cannot be filled, so an area painted black could never be recoloured. Paint that is
    // too dark is therefore swapped: (10, 10, 10) becomes (20, 15, 15), while (16, 0, 0) is kept.
    // Black is judged without alpha, so clear black stays as it is too.
    for (const auto& [seed, paint, result] : {
             Case{kWhite, {10, 10, 10, 255}, {20, 15, 15, 255}},
             Case{kWhite, {16, 0, 0, 255}, {16, 0, 0, 255}},
             Case{kWhite, {0, 0, 0, 40}, {20, 15, 15, 255}},
             Case{{255, 255, 255, 0}, kPaint, kPaint},
             Case{kBlack, kPaint, kBlack},
             Case{{0, 0, 0, 0}, kPaint, {0, 0, 0, 0}},
         }) {
        FloodFillSprite& fill = sprite(Image{4, 4, seed});
        fill.fillTexels(1, 1, paint);
        EXPECT_EQ(fill.mutableTexture()->pixelAt({3, 3}), result);
    }
}

TEST_F(FloodFill, FindsTheTexelUnderTheFingerUpToTheVeryEdges) {
    // Four areas, split by a row and a column of black.
    Image quarters{8, 6, kWhite};
    for (int i = 0; i < 8; ++i) {
        quarters.at(i, 3) = kBlack;
    }
    for (int i = 0; i < 6; ++i) {
        quarters.at(4, i) = kBlack;
    }
    struct Case {
        Vec2 finger;
        Vec2 paintedTexel;
        long area;
    };
    // Fingers count upwards from the bottom left corner, rows downwards from the top. (1.5, 1.2)
    // is 6 - 1.2 = 4.8 from the top, so row 4. The far edges x = 8 and y = 0 would give column 8
    // and row 6, and must land on 7 and 5. The top left area is 4 by 3 texels, hence 12.
    for (const auto& [finger, paintedTexel, area] :
         {Case{{0, 6}, {0, 0}, 12}, Case{{8, 6}, {7, 0}, 9}, Case{{0, 0}, {0, 5}, 8}, Case{{8, 0}, {7, 5}, 6},
          Case{{1.5, 1.2}, {1, 4}, 8}}) {
        SCOPED_TRACE(testing::PrintToString(finger));
        FloodFillSprite& fill = sprite(quarters);
        fill.setPosition({100, 200});
        fill.fillFromPoint(Vec2{100, 200} + finger, kPaint);
        const Image painted = texelsOf(fill);
        EXPECT_EQ(painted.at(static_cast<int>(paintedTexel.x), static_cast<int>(paintedTexel.y)), kPaint);
        EXPECT_EQ(std::ranges::count(painted.pixels, kPaint), area);
    }
    FloodFillSprite& fill = sprite(quarters);
    fill.fillFromPoint({-1, 3}, kPaint);
    EXPECT_EQ(std::ranges::count(texelsOf(fill).pixels, kPaint), 0);
}

TEST_F(FloodFill, ReachesTheScreenOnlyOnceAFillIsOver) {
    FloodFillSprite& fill = sprite(Image{16, 16, kWhite});
    fill.setAnchor({0.5, 0.5});
    fill.setPosition({300, 300});
    EXPECT_EQ(colorAt({300, 300}), kWhite);
    // Filling by texel changes the texture and leaves it dirty, with the screen as it was. Filling
    // from a point also applies the change.
    fill.fillTexels(8, 8, kPaint);
    EXPECT_TRUE(fill.mutableTexture()->dirty());
    EXPECT_EQ(colorAt({300, 300}), kWhite);
    fill.fillFromPoint({300, 300}, {253, 3, 26, 255});
    EXPECT_FALSE(fill.mutableTexture()->dirty());
    EXPECT_EQ(colorAt({300, 300}), (Color{253, 3, 26, 255}));
}

TEST_F(FloodFill, ANewPictureLeavesTheOldOneWholeForWhoeverStillShowsIt) {
    FloodFillSprite& fill = sprite(Image{8, 8, kWhite});
    fill.fillTexels(0, 0, kPaint);
    // Sharing the pointer keeps the first texture alive for the other sprite. The new picture has
    // to go into a texture of its own.
    const std::shared_ptr<MutableTexture> old = fill.mutableTexture();
    auto* other = scene().add<Sprite>();
    other->setTexture(old);
    fill.initWithImage(Image{4, 4, kBlack});
    EXPECT_EQ(old->pixelAt({7, 7}), kPaint);
    EXPECT_EQ(fill.mutableTexture()->pixelAt({3, 3}), kBlack);
    EXPECT_EQ(fill.size(), (Size{4, 4}));
}

} // namespace
} // namespace game
