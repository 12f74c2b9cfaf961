#pragma once

#include "engine/agenda.h"

#include <functional>

namespace engine {

class DrawList;
class Layer;
class ParticleSystem;
class Sprite;

/// How a node starts out, for designated initialisers: `{.z = 10, .opacity = 0}`.
struct Look {
    int z = 0;
    Vec2 anchor{0.5, 0.5};
    double scale = 1;
    double rotation = 0;
    int opacity = 255;
    bool visible = true;
};

/// A member of the scene graph. A node owns its children; every other pointer to a node only refers to it.
/// Visibility and transforms pass down to the children, opacity and tint do not.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    // The tree. Siblings draw by z-order, then in order of arrival; a negative z draws behind the parent.

    template <class T, class... Args>
    T* add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = child.get();
        adopt(std::move(child));
        return added;
    }
    Sprite* addSprite(std::string_view picture, Vec2 position, const Look& look = {});
    /// The particles run at once.
    ParticleSystem* addParticles(std::string_view file, Vec2 position, int z = 0);
    Layer* addLayer(int z = 0);

    /// Stops the node and its children. They stay in memory until the end of the frame.
    void removeFromParent();
    Node* parent() const { return parent_; }
    bool isWithin(const Node& ancestor) const;
    /// In drawing order.
    std::vector<Node*> children() const;
    /// Visits this node and all below it in drawing order. The visitor must leave the tree as it is.
    void forEach(const std::function<void(Node&)>& visitor);

    int z() const { return z_; }
    /// A changed z-order arrives anew among its siblings.
    void setZ(int z);

    // Place and look.

    void arrange(Vec2 position, const Look& look);
    Vec2 position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(double scale) { scale_ = {scale, scale}; }
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    /// The middle of the node in its own space, where a child sits centred on it.
    Vec2 middle() const { return size_ / 2; }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    int opacity() const { return color_.a; }
    /// One byte: 256 is 0, and -1 is 255.
    void setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(opacity); }
    Color tint() const { return {color_.r, color_.g, color_.b}; }
    void setTint(Color tint) { color_ = {tint.r, tint.g, tint.b, color_.a}; }

    // Spaces and hit tests. Hidden and transparent nodes keep their boxes.

    virtual Affine toParent() const;
    Affine toWorld() const;
    Vec2 fromWorld(Vec2 point) const { return toWorld().inverse()(point); }
    /// The upright box around the scaled, turned node, in its parent's space.
    Rect box() const { return toParent()(Rect{{}, size_}); }
    bool holds(Vec2 point) const { return box().holds(point); }
    bool meets(const Rect& area) const { return box().meets(area); }
    bool meets(const Node* sibling) const { return meets(sibling->box()); }

    // Time. It passes only while the node is in the running scene.

    void run(Action action) { actions_.add(std::move(action)); }
    void stopActions() { actions_.stopAll(); }
    /// True from the moment that an action is handed over until the last one has ended.
    bool busy() const { return !actions_.idle(); }

    /// Schedules do not make a node busy. Scheduling a name again starts it afresh; an interval of 0 is every frame.
    void schedule(std::string_view name, Seconds interval, std::function<void()> callback);
    void scheduleOnce(std::string_view name, Seconds delay, std::function<void()> callback);
    void unschedule(std::string_view name) { schedules_.stop(name); }
    void unscheduleAll() { schedules_.stopAll(); }

    /// Lets time pass for this node and all below it.
    void advanceTree(Seconds time);
    /// Draws this node and all below it, given the transform of its parent.
    virtual void drawTree(DrawList& list, const Affine& parentTransform) const;

protected:
    void setSize(Size size) { size_ = size; }
    /// The tint with the opacity as its alpha.
    Color color() const { return color_; }
    virtual void draw(DrawList& /*list*/, const Affine& /*transform*/) const {}

private:
    void adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> release(const Node& child);
    void collectActive(std::vector<Node*>& active);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Agenda actions_;
    Agenda schedules_;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_{0.5, 0.5};
    Size size_;
    double rotation_ = 0;
    Color color_;
    int z_ = 0;
    bool visible_ = true;
};

} // namespace engine
