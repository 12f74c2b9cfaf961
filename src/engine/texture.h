#pragma once

#include "engine/coverage.h"
#include "engine/gl_object.h"

#include <cstdint>
#include <functional>
#include <future>
#include <span>

namespace engine {

/// A picture on the GPU, top row first, with premultiplied alpha. Its size is known at once, but its pixels are
/// fetched only when it is first drawn: a scene pays neither time nor memory for what it never shows. Of the pixels,
/// only the part that is not clear is held.
class Texture {
public:
    /// Gives the pixels, with straight alpha, on any thread, as often as asked.
    using Source = std::function<Image()>;

    Texture(Size size, Source source);
    explicit Texture(const Image& image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    Size size() const { return size_; }
    /// Whether its pixels are on the GPU, or have yet to be fetched.
    bool fetched() const { return fetched_; }
    /// Fetches the pixels of several at once, decoding them side by side, as a scene's first frame wants them all.
    /// This thread does `meanwhile` while they decode.
    static void fetchAll(std::vector<Texture*> textures, const std::function<void()>& meanwhile = {});
    /// Starts decoding the pixels on a thread of their own, for a picture that is about to be drawn.
    void fetchAhead();
    /// Frees its texels, which are fetched again when next drawn. A texture that uploads its own texels keeps them.
    void letGo();
    std::span<const Patch> coverage();
    /// Outside this disc it paints nothing, however it is turned.
    const Disc& reach();
    /// For those who change the texels afterwards.
    void setCoverage(std::vector<Patch> patches);
    /// Tells those who keep a frame that its texels have changed.
    void changed() { version_ = nextVersion(); }
    /// Different whenever its texels are, and never the same for two textures, even one after the other at one address.
    std::uint64_t version() const { return version_; }
    /// The part of the picture that its texels on the GPU stretch over, in pixels from its bottom left corner: the rest
    /// is clear. Known once the pixels are.
    const Rect& held() const { return held_; }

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
        Disc reach;
        Rect held;
    };
    static Fetched fetch(const Source& source);
    static std::uint64_t nextVersion();
    /// Into a new GL texture, which is left bound.
    void upload(const Fetched& fetched);

    Size size_;
    Source source_;
    std::future<Fetched> ahead_;
    GlObject object_;
    Rect held_;
    std::vector<Patch> coverage_;
    Disc reach_;
    bool fetched_;
    std::uint64_t version_ = nextVersion();
};

} // namespace engine
