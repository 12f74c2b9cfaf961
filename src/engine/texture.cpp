#include "engine/texture.h"

#include "engine/memory.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {
namespace {

GlObject createBoundTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return {name, [](GLuint texture) { glDeleteTextures(1, &texture); }};
}

/// A box of pixels counted from the top left corner, as an image's rows are.
struct PixelBox {
    int x = 0;
    int row = 0;
    int columns = 0;
    int rows = 0;
};

/// The smallest box that holds every pixel that shows, grown by a clear pixel on each side that has room for it,
/// for filtering to blend into as it would have blended into the rest.
std::optional<PixelBox> shownPart(const Image& image) {
    int left = image.width;
    int right = -1;
    int top = image.height;
    int bottom = -1;
    for (int row = 0; row < image.height; ++row) {
        const Color* line = &image.at(0, row);
        const auto shows = [](Color pixel) { return pixel.a != 0; };
        const Color* first = std::find_if(line, line + image.width, shows);
        if (first == line + image.width) {
            continue;
        }
        const Color* last =
            std::find_if(std::reverse_iterator{line + image.width}, std::reverse_iterator{first}, shows).base() - 1;
        left = std::min(left, static_cast<int>(first - line));
        right = std::max(right, static_cast<int>(last - line));
        top = std::min(top, row);
        bottom = row;
    }
    if (right < 0) {
        return std::nullopt;
    }
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, image.width - 1);
    bottom = std::min(bottom + 1, image.height - 1);
    return PixelBox{left, top, right - left + 1, bottom - top + 1};
}

} // namespace

Texture::Texture(Size size, Source source)
    : size_(size), source_(std::move(source)), held_{{}, size}, fetched_(false) {}

Texture::Texture(const Image& image) : Texture(image.size(), [image] { return image; }) {}

Texture::Texture(Size size)
    : size_(size), held_{{}, size}, coverage_{Patch{held_}}, reach_(reachOf(coverage_)), fetched_(true) {}

std::span<const Patch> Texture::coverage() {
    if (!fetched_) {
        bind();
    }
    return coverage_;
}

const Disc& Texture::reach() {
    if (!fetched_) {
        bind();
    }
    return reach_;
}

void Texture::setCoverage(std::vector<Patch> patches) {
    bind();
    coverage_ = std::move(patches);
    reach_ = reachOf(coverage_);
    changed();
}

std::uint64_t Texture::nextVersion() {
    // Textures are made and drawn on the thread that OpenGL is bound to.
    static std::uint64_t last = 0;
    return ++last;
}

Texture::Fetched Texture::fetch(const Source& source) {
    Image image = source();
    const int pictureRows = image.height;
    // Most pictures are a subject on a clear ground, and the driver need hold only the subject.
    const std::optional<PixelBox> shown = shownPart(image);
    if (!shown) {
        return {Image{1, 1}, {}, {}, {{}, {1, 1}}};
    }
    Image part = shown->columns == image.width && shown->rows == image.height
                     ? std::move(image)
                     : image.cropped(shown->x, shown->row, shown->columns, shown->rows);
    part.premultiply();
    const Rect held{{shown->x, pictureRows - shown->row - shown->rows}, part.size()};
    std::vector<Patch> coverage = coverageOf(part);
    for (Patch& patch : coverage) {
        patch.area.origin += held.origin;
    }
    Disc reach = reachOf(part);
    reach.centre += held.origin;
    // A veil of one colour is one texel stretched, however the filter reads it.
    if (std::ranges::all_of(part.pixels, [&part](Color pixel) { return pixel == part.pixels.front(); })) {
        part = Image{1, 1, part.pixels.front()};
    }
    return {std::move(part), std::move(coverage), reach, held};
}

void Texture::fetchAll(std::vector<Texture*> textures, const std::function<void()>& meanwhile) {
    std::sort(textures.begin(), textures.end());
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
    std::erase_if(textures, [](const Texture* texture) { return texture->fetched(); });
    // Those decoded ahead need only go to the driver.
    const auto decodedAhead = std::partition(textures.begin(), textures.end(),
                                             [](const Texture* texture) { return !texture->ahead_.valid(); });
    const std::vector<Texture*> ahead(decodedAhead, textures.end());
    textures.erase(decodedAhead, textures.end());
    // The sources only decode, so they run on a team of threads while this one, which OpenGL is bound to, hands each
    // picture to the driver as soon as it is ready: no more than a few are ever held twice, here and there.
    std::vector<Fetched> fetched(textures.size());
    std::vector<std::size_t> ready;
    std::mutex readiness;
    std::condition_variable someAreReady;
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        for (std::size_t i = 0; (i = next++) < textures.size();) {
            Fetched picture = fetch(textures[i]->source_);
            const std::scoped_lock lock{readiness};
            fetched[i] = std::move(picture);
            ready.push_back(i);
            someAreReady.notify_one();
        }
    };
    std::vector<std::jthread> team(
        std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1U), textures.size()));
    for (std::jthread& member : team) {
        member = std::jthread{decode};
    }
    if (meanwhile) {
        meanwhile();
    }
    for (std::size_t uploaded = 0; uploaded < textures.size(); ++uploaded) {
        std::unique_lock lock{readiness};
        someAreReady.wait(lock, [&ready] { return !ready.empty(); });
        const std::size_t i = ready.back();
        ready.pop_back();
        lock.unlock();
        textures[i]->upload(fetched[i]);
        fetched[i] = {};
    }
    for (Texture* texture : ahead) {
        texture->upload(texture->ahead_.get());
    }
    returnFreedMemory();
}

void Texture::fetchAhead() {
    if (!fetched_ && !ahead_.valid()) {
        ahead_ = std::async(std::launch::async, [source = source_] { return fetch(source); });
    }
}

void Texture::letGo() {
    if (fetched_ && source_) {
        object_ = {};
        fetched_ = false;
    }
}

void Texture::upload(const Fetched& fetched) {
    object_ = createBoundTexture();
    coverage_ = fetched.coverage;
    reach_ = fetched.reach;
    held_ = fetched.held;
    fetched_ = true;
    changed();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, fetched.image.width, fetched.image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 fetched.image.pixels.data());
}

unsigned Texture::bind() {
    if (!fetched_) {
        upload(ahead_.valid() ? ahead_.get() : fetch(source_));
    } else if (object_) {
        glBindTexture(GL_TEXTURE_2D, object_.name());
    } else {
        object_ = createBoundTexture(); // for a subclass to upload into
        changed();
    }
    return object_.name();
}

} // namespace engine
