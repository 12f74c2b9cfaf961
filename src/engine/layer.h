#pragma once

#include "engine/node.h"

namespace engine {

/// The finger, as one layer sees it.
struct Touch {
    Vec2 point; ///< in the layer's own space
    Vec2 world;
    Vec2 previousWorld;
};

/// A node that spans the window and scales about its centre. Every layer of the running scene hears every touch,
/// topmost first; it hears the moves and the end only of a touch whose beginning it heard.
class Layer : public Node {
public:
    Layer();

    Affine toParent() const override;

    virtual void onTouchesBegan(const Touch& /*touch*/) {}
    virtual void onTouchesMoved(const Touch& /*touch*/) {}
    virtual void onTouchesEnded(const Touch& /*touch*/) {}
    /// The back key, the only key there is.
    virtual void onKeyReleased() {}

    /// Asked before each call of a touch handler.
    virtual bool acceptsTouches() const { return true; }
    /// A modal layer keeps touches and keys from everything beneath it.
    virtual bool isModal() const { return false; }
};

/// The root of one screen. It scales about its top centre, which makes room for a banner below.
class Scene : public Layer {
public:
    Scene() { setAnchor({0.5, 1}); }
};

/// A new scene that holds a new `Content`.
template <class Content, class... Args>
std::unique_ptr<Scene> sceneOf(Args&&... args) {
    auto scene = std::make_unique<Scene>();
    scene->add<Content>(std::forward<Args>(args)...);
    return scene;
}

/// A window-sized sheet of one colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill);

protected:
    void draw(DrawList& list, const Affine& transform) const override;
};

} // namespace engine
