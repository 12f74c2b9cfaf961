#pragma once

#include "engine/coverage.h"
#include "engine/gl_object.h"

#include <functional>
#include <span>

namespace engine {

/// A picture on the GPU, top row first, with premultiplied alpha. Its size is known at once, but its pixels are
/// fetched only when it is first drawn: a scene pays neither time nor memory for what it never shows.
class Texture {
public:
    /// Gives the pixels, with straight alpha.
    using Source = std::function<Image()>;

    Texture(Size size, Source source);
    explicit Texture(const Image& image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    Size size() const { return size_; }
    /// Whether its pixels are on the GPU, or have yet to be fetched.
    bool fetched() const { return !source_; }
    /// Fetches the pixels of several at once, decoding them side by side, as a scene's first frame wants them all.
    static void fetchAll(std::vector<Texture*> textures);
    std::span<const Patch> coverage();
    /// For those who change the texels afterwards.
    void setCoverage(std::vector<Patch> patches);
    /// Keeps thin lines whole when the picture is shown much smaller than it is.
    void smoothWhenShrunk();

    /// Binds it to GL_TEXTURE_2D and returns its name.
    unsigned bind();

protected:
    /// A texture whose texels the subclass uploads itself, after `bind`.
    explicit Texture(Size size);

private:
    /// Pixels ready to go to the GPU: premultiplied, with their coverage.
    struct Fetched {
        Image image;
        std::vector<Patch> coverage;
    };
    static Fetched fetch(const Source& source);
    void upload(const Fetched& fetched);

    Size size_;
    Source source_;
    GlObject object_;
    std::vector<Patch> coverage_;
    bool wantsMipmaps_ = false;
};

} // namespace engine
