/*
 * Turns pictures and plain fills into triangles, clipped out early where they cannot be seen and
 * grouped into batches that share texture, blend and clip. A picture is split into its patches,
 * and each piece goes through `addQuad`, which appends one entry to `quads_` and six vertices to
 * `vertices_`. The two lists must stay in step, since `sameQuad` finds a quad's vertices from its
 * index alone.
 */
#include "engine/draw_list.h"

#include "engine/texture.h"

#include <algorithm>

namespace engine {

void DrawList::reset(const Rect& view) {
    view_ = clip_ = view;
    painted_ = {};
    vertices_.clear();
    batches_.clear();
    quads_.clear();
}

bool DrawList::sameQuad(std::size_t i, const DrawList& other, std::size_t j) const {
    const Quad& mine = quads_[i];
    const Quad& theirs = other.quads_[j];
    const auto sameVertex = [](const Vertex& a, const Vertex& b) {
        return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
    };
    // Quad 2 owns vertices 12 to 17. The picture is compared by the version noted when the quad
    // was added, which is 0 for a fill.
    return mine.picture == theirs.picture && mine.blend == theirs.blend && mine.clip == theirs.clip &&
           std::equal(vertices_.begin() + static_cast<std::ptrdiff_t>(6 * i),
                      vertices_.begin() + static_cast<std::ptrdiff_t>(6 * i + 6),
                      other.vertices_.begin() + static_cast<std::ptrdiff_t>(6 * j), sameVertex);
}

void DrawList::picture(Texture& texture, const Rect& part, const Affine& transform, Color color, Blend blend) {
    if (color.a == 0 || !transform(part).meets(clip_)) {
        return;
    }
    if (deferring_ && !texture.fetched()) {
        // Leaves the picture out of this pass; the list has to be made again once the noted
        // textures are fetched.
        return unfetched_.push_back(&texture);
    }
    if (!transform.upright()) {
        // Slanting patches would leave pinholes where they meet.
        Rect hull;
        for (const Patch& patch : texture.coverage()) {
            hull = enclosing(hull, patch.area);
        }
        // A round picture turned paints within less than the box round its turned corners, unless its clear pixels
        // replace what is under them.
        const std::optional<Rect> within =
            blend == Blend::Replace ? std::nullopt : std::optional{transform(texture.reach())};
        return addQuad(&texture, intersection(hull, part), transform, color, blend, within);
    }
    // With a translucent colour even solid patches must blend, so the first pass below adds
    // nothing and the second takes them all.
    const bool mayReplace = blend == Blend::Normal && color.a == 255;
    // Solid patches first, then the rest, so that a picture makes two batches at most.
    for (const bool solid : {true, false}) {
        for (const Patch& patch : texture.coverage()) {
            if ((patch.opaque && mayReplace) == solid) {
                addQuad(&texture, intersection(patch.area, part), transform, color, solid ? Blend::Replace : blend);
            }
        }
    }
}

void DrawList::fill(const Rect& area, const Affine& transform, Color color) {
    if (color.a != 0) {
        addQuad(nullptr, area, transform, color, Blend::Normal);
    }
}

void DrawList::addQuad(Texture* texture, const Rect& area, const Affine& transform, Color color, Blend blend,
                       const std::optional<Rect>& within) {
    const Rect seen = intersection(within ? intersection(transform(area), *within) : transform(area), clip_);
    if (seen.empty()) {
        return;
    }
    // This has to come before the batch and the quad are added, because `reset` empties both
    // lists. It loses no narrower clip: `seen` lies within `clip_`, so here `clip_` covers the
    // whole view.
    if (blend == Blend::Replace && seen == view_) {
        reset(view_); // it hides everything drawn so far
    }
    if (blend != Blend::Erase) {
        painted_ = enclosing(painted_, seen);
    }
    // Only the last batch can grow, which keeps the drawing order: fill, picture, fill makes three
    // batches.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend ||
        batches_.back().clip != clip_) {
        batches_.push_back({texture, blend, clip_, 0});
    }
    quads_.push_back({texture ? texture->version() : 0, blend, clip_, seen});
    const Rect held = texture ? texture->held() : Rect{{}, {1, 1}};
    const auto corners = area.corners();
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        const Vec2 at = transform(corners[corner]);
        // Texture coordinates are relative to the part that the texture holds, and v is flipped.
        // With `held` at (10, 20) and 100 by 50 in size, the corner (60, 30) gives (0.5, 0.2),
        // stored as (0.5, 0.8).
        const Vec2 uv = (corners[corner] - held.origin) / held.size;
        vertices_.push_back({static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(uv.x),
                             static_cast<float>(1 - uv.y), color.premultiplied()});
        ++batches_.back().vertexCount;
    }
}

} // namespace engine
