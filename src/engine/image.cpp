/*
 * Converts pictures between PNG bytes, SDL surfaces and rows of RGBA pixels, and checks PNG files
 * without decoding them. The check walks the chunks by their lengths and compares each checksum up
 * to the end chunk; decoding runs it first, so a damaged or oversized file is refused before any
 * pixels are allocated. The remaining methods rework the pixels of an image, mostly in place.
 */
#include "engine/image.h"

#include "engine/handle.h"

#include <SDL_image.h>
#include <algorithm>
#include <png.h>
#include <zlib.h>

namespace engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kChunkOverhead = 12; // length, type and checksum
constexpr std::uint32_t kLargestSide = 8192;

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, 4)) {
        // The cast keeps bytes from 0x80 up from being sign-extended over the higher bits where
        // char is signed.
        value = value << 8U | static_cast<std::uint8_t>(byte);
    }
    return value;
}

/// Whether the first chunk is all there, with the right checksum.
bool chunkIsWhole(std::string_view chunks) {
    if (chunks.size() < kChunkOverhead) {
        return false;
    }
    const std::size_t length = bigEndianAt(chunks, 0);
    // The length is compared before anything past it is read. The checksum covers type and data
    // but not the length field: for an empty chunk, the 4 bytes at offset 4, checked against the
    // value at offset 8.
    return length <= chunks.size() - kChunkOverhead &&
           crc32_z(0, reinterpret_cast<const Bytef*>(chunks.data() + 4), length + 4) == bigEndianAt(chunks, length + 8);
}

bool chunksAreWhole(std::string_view chunks) {
    while (chunkIsWhole(chunks)) {
        if (chunks.substr(4, 4) == "IEND") {
            return true;
        }
        // Each round removes at least 12 bytes, so the walk ends; bytes after the end chunk are
        // not looked at.
        chunks.remove_prefix(bigEndianAt(chunks, 0) + kChunkOverhead);
    }
    return false;
}

} // namespace

std::optional<Size> measurePng(std::string_view bytes) {
    const auto size = measurePngHeader(bytes);
    // The header must come first: it proves that the signature is there, without which `substr`
    // could throw on short input.
    return size && chunksAreWhole(bytes.substr(kPngSignature.size())) ? size : std::nullopt;
}

std::optional<Size> measurePngHeader(std::string_view bytes) {
    constexpr std::uint32_t kHeaderLength = 13;
    // The order matters: a whole first chunk of length 13 guarantees 8 + 12 + 13 = 33 bytes, so
    // the reads at 16 and 20 stay inside.
    if (!bytes.starts_with(kPngSignature) || !chunkIsWhole(bytes.substr(kPngSignature.size())) ||
        bigEndianAt(bytes, 8) != kHeaderLength || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const std::uint32_t width = bigEndianAt(bytes, 16);
    const std::uint32_t height = bigEndianAt(bytes, 20);
    if (std::min(width, height) == 0 || std::max(width, height) > kLargestSide) {
        return std::nullopt;
    }
    return Size{width, height};
}

Image::Image(int columns, int rows, Color fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

std::optional<Image> Image::decodePng(std::string_view bytes) {
    if (!measurePng(bytes)) {
        return std::nullopt;
    }
    // Straight into the image's pixels, in its own format: a picture is decoded at the moment it is first wanted.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<std::size_t>(png.width) * png.height);
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

std::optional<Image> Image::fromSurface(SDL_Surface& surface) {
    // An indexed surface needs its palette, which SDL_ConvertPixels is not given, so SDL converts
    // the surface first. The result is not indexed, so this recurses only once.
    if (SDL_ISPIXELFORMAT_INDEXED(surface.format->format)) {
        const Surface direct{SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0)};
        return direct ? fromSurface(*direct) : std::nullopt;
    }
    Image image{surface.w, surface.h};
    if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), surface.w * 4) != 0) {
        return std::nullopt;
    }
    return image;
}

std::string Image::encodePng() const {
    // The surface borrows the pixels rather than copying them; freeing it leaves them alone.
    const Surface view{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                          width * 4, SDL_PIXELFORMAT_RGBA32)};
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    // Appends to `bytes` and reports every item as written. The sink lives on the stack, hence the
    // 0 below, which tells SDL_image not to close it.
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return view && IMG_SavePNG_RW(view.get(), &sink, 0) == 0 ? bytes : std::string{};
}

// Nothing checks the bounds, so the caller must keep the part inside the image.
Image Image::cropped(int x, int row, int columns, int rows) const {
    Image part{columns, rows};
    for (int line = 0; line < rows; ++line) {
        std::copy_n(&at(x, row + line), columns, &part.at(0, line));
    }
    return part;
}

// Not repeatable: a second call would darken translucent pixels again.
void Image::premultiply() {
    for (Color& pixel : pixels) {
        if (pixel.a != 255) {
            pixel = pixel.premultiplied();
        }
    }
}

void Image::unpremultiply() {
    for (Color& pixel : pixels) {
        // Alpha 0 would divide by zero, and 255 changes nothing.
        if (const int alpha = pixel.a; alpha != 0 && alpha != 255) {
            const auto over = [alpha](int channel) {
                // Rounds to nearest: 50 at alpha 128 gives (12750 + 64) / 128 = 100. A channel
                // above its alpha would pass 255 and wrap in the cast, hence the limit.
                return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
            };
            pixel = {over(pixel.r), over(pixel.g), over(pixel.b), pixel.a};
        }
    }
}

void Image::flipVertically() {
    // Stops halfway, or the rows would be swapped back; the middle row of an odd height stays put.
    for (int row = 0; row < height / 2; ++row) {
        std::swap_ranges(&at(0, row), &at(0, row) + width, &at(0, height - 1 - row));
    }
}

} // namespace engine
