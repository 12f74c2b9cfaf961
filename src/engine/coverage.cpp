#include "engine/coverage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// How far past a pixel's centre filtering reads it: a sample takes the four pixels round it, each within one pixel
/// across and up.
constexpr double kFilterReach = std::numbers::sqrt2;

constexpr int kCell = 32;
constexpr int kSmallPicture = 256 * 256;

enum class Fill { Empty, Mixed, Solid };

/// Looks one pixel past the cell, as filtering does.
Fill fillOf(const Image& image, int left, int top, int width, int height) {
    const int right = std::min(left + width + 1, image.width);
    const int bottom = std::min(top + height + 1, image.height);
    unsigned any = 0;
    unsigned all = 255;
    for (int row = std::max(top - 1, 0); row < bottom; ++row) {
        for (int x = std::max(left - 1, 0); x < right; ++x) {
            any |= image.at(x, row).a;
            all &= image.at(x, row).a;
        }
    }
    if (any == 0) {
        return Fill::Empty;
    }
    return all == 255 ? Fill::Solid : Fill::Mixed;
}

/// Extends the patch directly above when it is as wide and of the same kind.
void addStrip(std::vector<Patch>& patches, const Patch& strip) {
    for (Patch& above : patches) {
        if (above.opaque == strip.opaque && above.area.bottom() == strip.area.top() &&
            above.area.left() == strip.area.left() && above.area.right() == strip.area.right()) {
            above.area = enclosing(above.area, strip.area);
            return;
        }
    }
    patches.push_back(strip);
}

} // namespace

std::vector<Patch> coverageOf(const Image& image) {
    const int cell = image.width * image.height <= kSmallPicture ? std::max(image.width, image.height) : kCell;
    std::vector<Patch> patches;
    for (int top = 0; top < image.height; top += cell) {
        const int height = std::min(cell, image.height - top);
        int runStart = 0;
        Fill run = Fill::Empty;
        for (int left = 0; left < image.width + cell; left += cell) {
            const Fill fill = left < image.width ? fillOf(image, left, top, cell, height) : Fill::Empty;
            if (fill == run) {
                continue;
            }
            if (run != Fill::Empty) {
                const Size extent{std::min(left, image.width) - runStart, height};
                addStrip(patches, {{{runStart, image.height - top - height}, extent}, run == Fill::Solid});
            }
            runStart = left;
            run = fill;
        }
    }
    return patches;
}

Disc reachOf(const Image& image) {
    const Vec2 middle = image.size() / 2;
    double farthest = 0;
    for (int row = 0; row < image.height; ++row) {
        const Color* line = &image.at(0, row);
        // Of the pixels along a row, one at either end is the farthest from the middle.
        const auto* first = std::find_if(line, line + image.width, [](Color pixel) { return pixel.a != 0; });
        if (first == line + image.width) {
            continue;
        }
        const auto* last = line + image.width - 1;
        while (last->a == 0) {
            --last;
        }
        const double up = row + 0.5 - middle.y;
        for (const Color* end : {first, last}) {
            farthest = std::max(farthest, std::hypot(static_cast<double>(end - line) + 0.5 - middle.x, up));
        }
    }
    return {middle, farthest + kFilterReach};
}

Disc reachOf(std::span<const Patch> patches) {
    if (patches.empty()) {
        return {};
    }
    Rect hull = patches.front().area;
    for (const Patch& patch : patches) {
        hull = enclosing(hull, patch.area);
    }
    return {hull.centre(), std::hypot(hull.size.x, hull.size.y) / 2 + kFilterReach};
}

} // namespace engine
