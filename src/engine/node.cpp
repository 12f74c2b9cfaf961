/*
 * Keeps a tree of nodes in which parents own their children, sorted by z. Drawing and visiting
 * share one order: children with negative z, the node itself, then the rest. Time goes through the
 * tree in two passes over a list gathered beforehand, actions first and scheduled callbacks
 * second. Changes to z or parent go through adopt and release, which keep the order and the parent
 * pointer right.
 */
#include "engine/node.h"

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

#include <algorithm>

namespace engine {

Sprite* Node::addSprite(std::string_view picture, Vec2 position, const Look& look) {
    auto* sprite = add<Sprite>(picture);
    sprite->arrange(position, look);
    return sprite;
}

ParticleSystem* Node::addParticles(std::string_view file, Vec2 position, int z) {
    auto* particles = add<ParticleSystem>(file);
    particles->arrange(position, {.z = z});
    return particles;
}

Layer* Node::addLayer(int z) {
    auto* layer = add<Layer>();
    layer->setZ(z);
    return layer;
}

void Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // Goes in before the first sibling with a greater z, hence after its equals: a child of z 0
    // joining 0, 0, 1 lands third.
    const auto above =
        std::find_if(children_.begin(), children_.end(), [&](const auto& sibling) { return sibling->z_ > child->z_; });
    children_.insert(above, std::move(child));
}

// The child must be one of this node's own, for the slot found is used without a check. Ownership
// passes to the caller.
std::unique_ptr<Node> Node::release(const Node& child) {
    const auto slot =
        std::find_if(children_.begin(), children_.end(), [&](const auto& owned) { return owned.get() == &child; });
    auto released = std::move(*slot);
    children_.erase(slot);
    released->parent_ = nullptr;
    return released;
}

void Node::removeFromParent() {
    if (!parent_) {
        return;
    }
    // Stops the whole subtree, so that nodes already listed by a running advanceTree have nothing
    // left to run.
    forEach([](Node& node) {
        node.stopActions();
        node.unscheduleAll();
    });
    // The director takes ownership instead of the node dying here, as it may be removed from
    // within its own callback.
    director().retire(parent_->release(*this));
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> list(children_.size());
    std::transform(children_.begin(), children_.end(), list.begin(), [](const auto& child) { return child.get(); });
    return list;
}

// Walks the live child lists, so the visitor must not add, remove or reorder children; children()
// gives a copy of the pointers for that.
void Node::forEach(const std::function<void(Node&)>& visitor) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) {
        (*child)->forEach(visitor);
    }
    visitor(*this);
    for (; child != children_.end(); ++child) {
        (*child)->forEach(visitor);
    }
}

void Node::setZ(int z) {
    // The new z is stored before the node is adopted again, as adopt sorts by it, and also when
    // there is no parent. An unchanged z keeps the node's place among its equals.
    if (Node* owner = parent_; std::exchange(z_, z) != z && owner) {
        owner->adopt(owner->release(*this));
    }
}

void Node::arrange(Vec2 position, const Look& look) {
    setPosition(position);
    setZ(look.z);
    setAnchor(look.anchor);
    setScale(look.scale);
    setRotation(look.rotation);
    setOpacity(look.opacity);
    setVisible(look.visible);
}

Affine Node::toParent() const {
    return Affine::placing(anchor_ * size_, position_, scale_, rotation_);
}

// Transforms apply from right to left: the node's own first, the root's last.
Affine Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

void Node::schedule(std::string_view name, Seconds interval, std::function<void()> callback) {
    // Frees the name first, so scheduling again under it replaces the earlier callback instead of
    // running beside it.
    unschedule(name);
    schedules_.add(forever(after(interval, std::move(callback))), name);
}

void Node::scheduleOnce(std::string_view name, Seconds delay, std::function<void()> callback) {
    unschedule(name);
    schedules_.add(after(delay, std::move(callback)), name);
}

void Node::advanceTree(Seconds time) {
    // Callbacks rearrange the tree, so the nodes are listed before any is called.
    std::vector<Node*> active;
    collectActive(active);
    for (Node* node : active) {
        node->actions_.advance(*node, time);
    }
    // Starts once the actions of all listed nodes have advanced, so callbacks see positions
    // already moved for this step.
    for (Node* node : active) {
        node->schedules_.advance(*node, time);
    }
}

void Node::collectActive(std::vector<Node*>& active) {
    // Kept in a variable so that both sweeps run; joined directly by ||, the second would be
    // skipped whenever the first returned true.
    const bool acting = actions_.sweep();
    if (schedules_.sweep() || acting) {
        active.push_back(this);
    }
    for (const auto& child : children_) {
        child->collectActive(active);
    }
}

void Node::drawTree(DrawList& list, const Affine& parentTransform) const {
    // A zero scale on either axis flattens the node and all below it to nothing, so the whole
    // subtree is skipped, as when hidden.
    if (!visible_ || scale_.x == 0 || scale_.y == 0) {
        return;
    }
    const Affine transform = parentTransform * toParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) {
        (*child)->drawTree(list, transform);
    }
    draw(list, transform);
    for (; child != children_.end(); ++child) {
        (*child)->drawTree(list, transform);
    }
}

} // namespace engine
