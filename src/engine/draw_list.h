#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Texture;

/// How a picture's premultiplied pixels combine with those already there: source factor, destination factor.
enum class Blend {
    Normal,   ///< one, one minus source alpha
    Replace,  ///< one, zero: the same as Normal for solid pixels, and cheaper
    Additive, ///< one, one
    Erase,    ///< zero, one minus source alpha
    Stencil,  ///< destination alpha, one minus source alpha: paints only where there is paint already
};

/// The triangles of one frame, in batches. It drops what cannot be seen, and needs the renderer only to be shown.
class DrawList {
public:
    struct Vertex {
        float x, y, u, v;
        Color color;
    };
    struct Batch {
        Texture* texture; ///< null for flat colour
        Blend blend;
        Rect clip;
        int vertexCount;
    };
    /// What, besides its six vertices, decides the pixels that a quad paints.
    struct Quad {
        std::uint64_t picture; ///< the texture's version, 0 for flat colour
        Blend blend;
        Rect clip;
        Rect seen; ///< the box of what it may paint
    };

    /// Starts over, for a target that shows `view`.
    void reset(const Rect& view);

    /// The `part` of a picture, in pixels from its bottom left corner, mapped by `transform`.
    void picture(Texture& texture, const Rect& part, const Affine& transform, Color color, Blend blend);
    void fill(const Rect& area, const Affine& transform, Color color);

    /// While on, a picture whose pixels have yet to be fetched is left out and noted instead, so that all that a frame
    /// newly shows can be fetched at once.
    void deferFetching(bool defer) {
        deferring_ = defer;
        unfetched_.clear();
    }
    const std::vector<Texture*>& unfetched() const { return unfetched_; }

    const Rect& clip() const { return clip_; }
    void setClip(const Rect& clip) { clip_ = clip; }

    const Rect& view() const { return view_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    /// In drawing order; quad `i` has vertices `6 * i` to `6 * i + 5`.
    const std::vector<Quad>& quads() const { return quads_; }
    /// Whether quad `i` of this list paints the same pixels as quad `j` of the other, over the same pixels.
    bool sameQuad(std::size_t i, const DrawList& other, std::size_t j) const;
    /// The box around everything that adds paint.
    const Rect& painted() const { return painted_; }

private:
    /// The quad paints nothing outside `within`, if there is one.
    void addQuad(Texture* texture, const Rect& area, const Affine& transform, Color color, Blend blend,
                 const std::optional<Rect>& within = std::nullopt);

    Rect view_;
    Rect clip_;
    Rect painted_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Quad> quads_;
    bool deferring_ = false;
    std::vector<Texture*> unfetched_;
};

} // namespace engine
