#pragma once

#include "engine/node.h"

namespace engine {

class Texture;

/// One straight line, or none. It is drawn as a quad, since OpenGL's line width is not portable.
class Line : public Node {
public:
    void set(Vec2 from, Vec2 to, double width, Color stroke);
    void clear() { from_ = to_ = {}; }

    Vec2 from() const { return from_; }
    Vec2 to() const { return to_; }

protected:
    void draw(DrawList& list, const Affine& transform) const override;

private:
    Vec2 from_;
    Vec2 to_;
    double width_ = 0;
    std::shared_ptr<Texture> crossSection_;
};

} // namespace engine
