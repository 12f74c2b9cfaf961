#include "engine/texture.h"

#include "engine/memory.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <atomic>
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

} // namespace

Texture::Texture(Size size, Source source) : size_(size), source_(std::move(source)) {}

Texture::Texture(const Image& image) : Texture(image.size(), [image] { return image; }) {}

Texture::Texture(Size size) : size_(size), coverage_{Patch{{{}, size}}} {}

std::span<const Patch> Texture::coverage() {
    if (source_) {
        bind();
    }
    return coverage_;
}

void Texture::setCoverage(std::vector<Patch> patches) {
    bind();
    coverage_ = std::move(patches);
}

void Texture::smoothWhenShrunk() {
    wantsMipmaps_ = true;
}

Texture::Fetched Texture::fetch(const Source& source) {
    Image image = source();
    image.premultiply();
    std::vector<Patch> coverage = coverageOf(image);
    return {std::move(image), std::move(coverage)};
}

void Texture::fetchAll(std::vector<Texture*> textures) {
    std::sort(textures.begin(), textures.end());
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
    std::erase_if(textures, [](const Texture* texture) { return texture->fetched(); });
    // The sources only decode, so they may run on any thread; OpenGL stays on this one.
    std::vector<Fetched> fetched(textures.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = 0; (i = next++) < textures.size();) {
            fetched[i] = fetch(textures[i]->source_);
        }
    };
    {
        const std::size_t helpers = std::min<std::size_t>(std::thread::hardware_concurrency(), textures.size());
        std::vector<std::jthread> team;
        for (std::size_t i = 1; i < helpers; ++i) {
            team.emplace_back(work);
        }
        work();
    }
    for (std::size_t i = 0; i < textures.size(); ++i) {
        Texture& texture = *textures[i];
        texture.source_ = nullptr;
        texture.object_ = createBoundTexture();
        texture.upload(fetched[i]);
        fetched[i] = {}; // a scene's pictures are not to be held twice, in the driver and here
    }
    returnFreedMemory();
}

/// Into the bound texture.
void Texture::upload(const Fetched& fetched) {
    coverage_ = fetched.coverage;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, fetched.image.width, fetched.image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 fetched.image.pixels.data());
}

unsigned Texture::bind() {
    if (object_) {
        glBindTexture(GL_TEXTURE_2D, object_.name());
    } else {
        object_ = createBoundTexture();
    }
    if (source_) {
        upload(fetch(std::exchange(source_, nullptr)));
    }
    if (std::exchange(wantsMipmaps_, false)) {
        glGetError();
        glGenerateMipmap(GL_TEXTURE_2D);
        // A bare ES 2 driver refuses sizes that are not powers of two.
        if (glGetError() == GL_NO_ERROR) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            coverage_ = {Patch{{{}, size_}}};
        }
    }
    return object_.name();
}

} // namespace engine
