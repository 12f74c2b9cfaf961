#pragma once

#include "engine/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

/// Pixels in memory, top row first. Alpha is straight unless `premultiply` was called.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    Image(int columns, int rows, Color fill = {0, 0, 0, 0});

    static std::optional<Image> decodePng(std::string_view bytes);
    static std::optional<Image> fromSurface(SDL_Surface& surface);
    std::string encodePng() const;

    Size size() const { return {width, height}; }
    Color& at(int x, int row) { return pixels[index(x, row)]; }
    const Color& at(int x, int row) const { return pixels[index(x, row)]; }

    /// The part `columns` wide and `rows` high whose top left pixel is at (`x`, `row`), all of it inside.
    Image cropped(int x, int row, int columns, int rows) const;

    void premultiply();
    void unpremultiply();
    void flipVertically();

private:
    std::size_t index(int x, int row) const { return static_cast<std::size_t>(row) * width + x; }
};

/// The size of a PNG file whose checksums are all in order. Far cheaper than decoding it.
std::optional<Size> measurePng(std::string_view bytes);
/// The start of a PNG file that holds its size: the signature and the header chunk.
constexpr std::size_t kPngHeaderSize = 33;
/// The size that a PNG file's header gives, whatever follows it.
std::optional<Size> measurePngHeader(std::string_view bytes);

} // namespace engine
