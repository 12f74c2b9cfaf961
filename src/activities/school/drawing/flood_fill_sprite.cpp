/*
 * Fills areas of one colour by runs of texels instead of one texel at a time. fillFromPoint turns
 * a world point into a column and a row, fillTexels works through a stack of painted runs, and
 * linearFillFromX paints a run and pushes it. The sprite writes straight into the texture's memory
 * through texels_, and the upload comes once, at the end.
 */
#include "activities/school/drawing/flood_fill_sprite.h"

#include <algorithm>
#include <cstring>

namespace game {
namespace {

bool sameColour(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

bool isBlack(Color colour) {
    return colour.r == 0 && colour.g == 0 && colour.b == 0;
}

/// Paint too close to black would turn an area into outline, which could then never be filled again.
Color paintable(Color colour) {
    constexpr int kDarkest = 15;
    // All three channels must be dark: {10, 10, 10} is replaced, while {8, 34, 248} stays. The
    // substitute's red of 20 keeps it clear of this test.
    if (colour.r <= kDarkest && colour.g <= kDarkest && colour.b <= kDarkest) {
        return {20, 15, 15, 255};
    }
    return colour;
}

} // namespace

void FloodFillSprite::initWithImage(engine::Image image) {
    width_ = image.width;
    height_ = image.height;
    std::vector<std::byte> texels(image.pixels.size() * sizeof(Color));
    std::memcpy(texels.data(), image.pixels.data(), texels.size());
    texture_ =
        std::make_shared<MutableTexture>(std::move(texels), PixelFormat::RGBA8888, width_, height_, image.size());
    // A view into the texture's own memory, so it must be taken again with each new texture, and
    // visited_ must match its length.
    texels_ = texture_->rgba();
    setTexture(texture_);
    visited_.assign(texels_.size(), 0);
    runs_.clear();
    runs_.reserve(static_cast<std::size_t>(height_) * 4);
}

void FloodFillSprite::fillFromPoint(Vec2 point, Color colour) {
    if (texture_) {
        const Vec2 local = fromWorld(point);
        // A finger exactly on the right or the bottom edge is on the last texel.
        if (local.x >= 0 && local.y >= 0 && local.x <= width_ && local.y <= height_) {
            // Local y grows upwards and rows count downwards. With a height of 768, y 768 gives
            // row 0, and y 0 gives 768, which is held to 767.
            fillTexels(std::min(static_cast<int>(local.x), width_ - 1),
                       std::min(static_cast<int>(height_ - local.y), height_ - 1), colour);
        }
        texture_->apply();
    }
}

void FloodFillSprite::fillTexels(int x, int row, Color colour) {
    fillColour_ = paintable(colour);
    seedColour_ = texels_[static_cast<std::size_t>(row) * width_ + x];
    if (isBlack(seedColour_)) {
        return;
    }
    texture_->markDirty();
    // The flags matter when the paint equals the old colour: painted texels would still match the
    // seed, and the loop would never end.
    std::ranges::fill(visited_, 0);
    runs_.clear();
    linearFillFromX(x, row);
    while (!runs_.empty()) {
        const auto [startX, endX, y] = runs_.back();
        runs_.pop_back();
        for (const int neighbour : {y - 1, y + 1}) {
            if (neighbour < 0 || neighbour >= height_) {
                continue;
            }
            const std::size_t rowStart = static_cast<std::size_t>(neighbour) * width_;
            // Only texels straight above and below the run are tried, so paint does not slip
            // through diagonal gaps. A run 3 to 7 in row 5 tests columns 3 to 7 of rows 4 and 6.
            for (int across = startX; across <= endX; ++across) {
                if (fillable(rowStart + across)) {
                    linearFillFromX(across, neighbour);
                }
            }
        }
    }
}

bool FloodFillSprite::fillable(std::size_t index) const {
    return visited_[index] == 0 && sameColour(texels_[index], seedColour_);
}

void FloodFillSprite::linearFillFromX(int x, int row) {
    const std::size_t rowStart = static_cast<std::size_t>(row) * width_;
    int left = x;
    // The start texel is taken as fillable without a test; the caller has checked it. The limits
    // keep the run inside its row.
    while (left > 0 && fillable(rowStart + left - 1)) {
        --left;
    }
    int right = x;
    while (right < width_ - 1 && fillable(rowStart + right + 1)) {
        ++right;
    }
    std::fill(texels_.begin() + static_cast<std::ptrdiff_t>(rowStart + left),
              texels_.begin() + static_cast<std::ptrdiff_t>(rowStart + right + 1), fillColour_);
    std::fill(visited_.begin() + static_cast<std::ptrdiff_t>(rowStart + left),
              visited_.begin() + static_cast<std::ptrdiff_t>(rowStart + right + 1), 1);
    runs_.push_back({left, right, row});
}

} // namespace game
