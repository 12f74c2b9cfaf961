#include "engine/texture.h"

#include <GLES2/gl2.h>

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

unsigned Texture::bind() {
    if (object_) {
        glBindTexture(GL_TEXTURE_2D, object_.name());
    } else {
        object_ = createBoundTexture();
    }
    if (source_) {
        Image image = std::exchange(source_, nullptr)();
        image.premultiply();
        coverage_ = coverageOf(image);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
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
