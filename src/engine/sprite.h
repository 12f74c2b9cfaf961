#pragma once

#include "engine/draw_list.h"
#include "engine/node.h"

namespace engine {

/// A node that shows a picture and has its size. Its children measure from the picture's bottom left corner.
class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(std::string_view picture) { setPicture(picture); }

    /// Changes the picture and the size, and nothing else. A picture that cannot be loaded changes nothing.
    void setPicture(std::string_view name);
    /// The name of the picture on show; empty for a texture that is no file.
    const std::string& picture() const { return picture_; }
    void setTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    /// A flip mirrors the picture, but not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    /// How much of the picture is drawn.
    virtual Rect shownPart() const { return {{}, size()}; }
    void draw(DrawList& list, const Affine& transform) const override;

private:
    std::string picture_;
    std::shared_ptr<Texture> texture_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace engine
