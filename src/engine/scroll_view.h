#pragma once

#include "engine/layer.h"

namespace engine {

/// A window onto a taller column of image buttons, scrolled by dragging. It glides on after a fling and springs back
/// at its ends. Its position is its bottom left corner; what lies outside it is neither drawn nor hit.
class ScrollView : public Layer {
public:
    enum class ButtonEvent { Pressed, Moved, Released, Cancelled };
    using ButtonHandler = std::function<void(ButtonEvent)>;

    /// It starts at the top.
    ScrollView(Size viewSize, double innerHeight);

    /// `centre` is measured from the bottom left of the whole column. A press that turns into scrolling is cancelled.
    Sprite* addButton(std::string_view picture, Vec2 centre, Size touchSize, ButtonHandler handler);

    /// Both slow down as they arrive.
    void scrollToTop(Seconds duration) { glideTo(topOffset(), duration); }
    void scrollToBottom(Seconds duration) { glideTo(0, duration); }

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void drawTree(DrawList& list, const Affine& parentTransform) const override;

private:
    struct Button {
        Rect area;
        ButtonHandler handler;
    };

    double topOffset() const { return size().y - innerHeight_; }
    double withinEnds(double offset) const;
    void glideTo(double offset, Seconds duration);
    void report(ButtonEvent event);

    Node* column_ = add<Node>();
    double innerHeight_;
    std::vector<Button> buttons_;
    std::optional<std::size_t> pressed_;
    bool dragging_ = false;
    double startY_ = 0;
    double lastY_ = 0;
    double flingPerStep_ = 0;
};

} // namespace engine
