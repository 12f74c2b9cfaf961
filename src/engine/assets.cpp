#include "engine/assets.h"

#include "engine/files.h"
#include "engine/text.h"

namespace engine {
namespace {

constexpr std::uintmax_t kLargestFile = 64 << 20; // far beyond any that the game has

} // namespace

std::optional<std::filesystem::path> Assets::locate(std::string_view name) {
    auto file = folder_ / name;
    if (std::error_code error;
        !std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) > kLargestFile) {
        noteMissed(name);
        return std::nullopt;
    }
    return file;
}

std::optional<std::string> Assets::read(std::string_view name, std::size_t most) {
    const auto file = folder_ / name;
    std::error_code error;
    // A damaged disk may claim any size: the rest of the game needs the memory more.
    auto bytes = std::filesystem::file_size(file, error) <= kLargestFile ? readFile(file, most) : std::nullopt;
    if (!bytes) {
        noteMissed(name);
    }
    return bytes;
}

std::optional<Image> Assets::image(std::string_view name) {
    auto decoded = Image::decodePng(read(name).value_or(""));
    if (!decoded) {
        noteMissed(name);
    }
    return decoded;
}

std::shared_ptr<Texture> Assets::texture(std::string_view name) {
    if (const auto cached = textures_.find(name); cached != textures_.end()) {
        return cached->second;
    }
    // A file cut short keeps its size, so that the layout and the hit areas stay as they were.
    const auto size = measurePngHeader(read(name, kPngHeaderSize).value_or(""));
    if (!size) {
        noteMissed(name);
        return nullptr;
    }
    // Pictures are drawn only while their assets live. The file is read when the pixels are wanted, and again if
    // they are let go of: the compressed bytes would otherwise stay in memory as long as the texture.
    auto decode = [this, file = std::string{name}] {
        auto image = Image::decodePng(read(file).value_or(""));
        if (!image) {
            noteMissed(file);
        }
        return std::move(image).value_or(Image{});
    };
    return textures_[std::string{name}] = std::make_shared<Texture>(*size, std::move(decode));
}

void Assets::noteMissed(std::string_view name) {
    const std::scoped_lock lock{missing_};
    if (missed_.emplace(name).second) {
        warn("cannot load " + std::string{name});
    }
}

} // namespace engine
