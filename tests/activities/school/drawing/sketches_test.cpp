#include "support/bare_engine.h"

namespace game {
namespace {

using Sketches = BareEngine;

struct Area {
    std::vector<std::size_t> texels;
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};

/// The white areas of a picture, each as far as a fill would spread.
std::vector<Area> areasOf(const Image& image) {
    std::vector<bool> seen(image.pixels.size());
    std::vector<Area> areas;
    for (std::size_t start = 0; start < image.pixels.size(); ++start) {
        if (seen[start] || image.pixels[start] != kWhite) {
            continue;
        }
        Area& area = areas.emplace_back();
        std::vector<std::size_t> next{start};
        seen[start] = true;
        while (!next.empty()) {
            const std::size_t at = next.back();
            next.pop_back();
            const int x = static_cast<int>(at % image.width);
            const int row = static_cast<int>(at / image.width);
            area.texels.push_back(at);
            area.left = std::min(area.left, x);
            area.right = std::max(area.right, x);
            area.top = std::min(area.top, row);
            area.bottom = std::max(area.bottom, row);
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int nx = x + dx;
                const int ny = row + dy;
                const std::size_t neighbour = static_cast<std::size_t>(ny) * image.width + nx;
                if (nx >= 0 && ny >= 0 && nx < image.width && ny < image.height && !seen[neighbour] &&
                    image.pixels[neighbour] == kWhite) {
                    seen[neighbour] = true;
                    next.push_back(neighbour);
                }
            }
        }
    }
    return areas;
}

/// A speck that the crisp lines leave is fine as long as the smooth ones hide it.
bool isHidden(const Area& area, const Image& outline) {
    return std::ranges::all_of(area.texels, [&outline](std::size_t at) { return outline.pixels[at].a > 200; });
}

TEST_F(Sketches, HoldManyClosedAreasForAFingerAndNothingButWhiteBlackAndClear) {
    constexpr std::size_t kFingertip = 900;
    for (int sketch = 1; sketch <= 6; ++sketch) {
        const std::string name = numbered("DrawingSubView_Use_Sketch__%d.png", sketch);
        SCOPED_TRACE(name);
        const std::optional<Image> image = assets().image(name);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->size(), (Size{1024, 768}));
        // Clear texels must be black too, or a tap beside the sketch would fill its surround.
        EXPECT_TRUE(std::ranges::all_of(image->pixels, [](Color c) {
            return c == kWhite || c == Color{0, 0, 0, 255} || c == Color{0, 0, 0, 0};
        }));
        const std::optional<Image> outline = assets().image(numbered("DrawingSubView_StokeImg_%d.png", sketch));
        ASSERT_TRUE(outline);
        std::vector<Area> areas = areasOf(*image);
        std::erase_if(areas, [&outline](const Area& area) { return isHidden(area, *outline); });
        EXPECT_GE(areas.size(), 12);
        for (const Area& area : areas) {
            SCOPED_TRACE(testing::Message()
                         << "area at " << area.left << "," << area.top << " of " << area.texels.size());
            EXPECT_GE(area.texels.size(), kFingertip);
            // The stage's x, and its y counted from the top: the fill has to stay within the sketch.
            EXPECT_GE(area.left, 117);
            EXPECT_LE(area.right, 864);
            EXPECT_GE(area.top, 768 - 680);
            EXPECT_LE(area.bottom, 768 - 225);
        }
    }
}

} // namespace
} // namespace game
