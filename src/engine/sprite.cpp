/*
 * Shows a texture at its own size, mirrored on request, and keeps the old one when a new picture
 * fails to load.
 */
#include "engine/sprite.h"

#include "engine/director.h"

namespace engine {

void Sprite::setPicture(std::string_view name) {
    if (auto loaded = assets().texture(name)) {
        std::string kept{name}; // `name` may view `picture_`
        setTexture(std::move(loaded));
        // Set last, as `setTexture` clears the name.
        picture_ = std::move(kept);
    }
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    picture_.clear();
    setSize(texture_ ? texture_->size() : Size{});
}

void Sprite::draw(DrawList& list, const Affine& transform) const {
    if (texture_) {
        // Mirrors about the middle, so the picture stays within its own box.
        const Affine flip = Affine::placing(middle(), middle(), {flippedX_ ? -1 : 1, flippedY_ ? -1 : 1}, 0);
        list.picture(*texture_, shownPart(), transform * flip, color(), blend_);
    }
}

} // namespace engine
