/*
 * Sends touches and the back key through the director's input and checks which layers receive
 * them, in what order and in whose coordinates. Input is queued until a step delivers it;
 * listeners then write what they receive into one shared diary, which the fixture hands over and
 * empties. The last test drives a scroll view in the same way and watches its button's events and
 * pixels.
 */
#include "engine/scroll_view.h"
#include "support/bare_engine.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

// All listeners of a test write to the same diary, so it also shows the order between layers. A
// touch is noted with its x in the layer's own space, rounded, as in "high began 70".
class Listener : public Layer {
public:
    Listener(std::string name, Diary& diary, bool modal = false)
        : name_(std::move(name)), diary_(diary), modal_(modal) {}

    void onTouchesBegan(const Touch& touch) override { note("began", touch); }
    void onTouchesMoved(const Touch& touch) override { note("moved", touch); }
    void onTouchesEnded(const Touch& touch) override { note("ended", touch); }
    void onKeyReleased() override { diary_.push_back(name_ + " back"); }
    bool isModal() const override { return modal_; }

private:
    void note(const char* what, const Touch& touch) {
        diary_.push_back(name_ + " " + what + " " + std::to_string(std::lround(touch.point.x)));
    }

    std::string name_;
    Diary& diary_;
    bool modal_;
};

class Touches : public BareEngine {
protected:
    Diary afterOneStep() {
        director().step();
        // Takes the lines and leaves the diary empty, so the next call returns only what is new.
        return std::exchange(diary_, {});
    }

    Diary diary_;
    Input& input_ = director().input();
};

TEST_F(Touches, ReachEveryLayerTopmostFirstInItsOwnSpaceButOnlyFromTheirBeginning) {
    scene().add<Listener>("low", diary_)->add<Listener>("high", diary_)->setPosition({30, 0});
    input_.touchBegan({100, 0});
    EXPECT_THAT(afterOneStep(), ElementsAre("high began 70", "low began 100"));

    // Added while the touch is down, so it must not hear the end of a touch whose beginning it
    // missed.
    scene().add<Listener>("late", diary_);
    scene().children().front()->children().front()->removeFromParent();
    input_.touchEnded();
    EXPECT_THAT(afterOneStep(), ElementsAre("low ended 100"));
}

TEST_F(Touches, AFastMouseGivesOneMoveAFrameAndLosesNoTap) {
    scene().add<Listener>("it", diary_);
    for (const int start : {0, 500}) {
        input_.touchBegan({start, 0});
        for (int x = 1; x <= 16; ++x) {
            input_.touchMoved({start + x, 0});
        }
        input_.touchEnded();
    }
    // The moves of a frame merge into the last one. The second touch begins in this frame, but its
    // move and end wait for the next.
    EXPECT_THAT(afterOneStep(), ElementsAre("it began 0", "it moved 16", "it ended 16", "it began 500"));
    EXPECT_THAT(afterOneStep(), ElementsAre("it moved 516", "it ended 516"));
}

TEST_F(Touches, EndWhenTheLoopStops) {
    scene().add<Listener>("it", diary_);
    input_.touchBegan({1, 0});
    afterOneStep();
    director().stopAnimation();
    // Read without a step, since stopping itself has to deliver the end.
    EXPECT_THAT(diary_, ElementsAre("it ended 1"));
}

TEST_F(Touches, StopAtAModalLayerAndWhileDispatchIsOff) {
    scene().add<Listener>("game", diary_);
    director().overlay().add<Listener>("card", diary_, true);
    input_.touchBegan({1, 0});
    input_.backKey();
    EXPECT_THAT(afterOneStep(), ElementsAre("card began 1", "card back"));
    input_.setEnabled(false);
    input_.touchEnded();
    input_.backKey();
    EXPECT_THAT(afterOneStep(), IsEmpty());
}

TEST_F(Touches, AScrollViewClipsItsButtonsAndSpringsBackFromItsEnds) {
    using enum ScrollView::ButtonEvent;
    std::vector<ScrollView::ButtonEvent> events;
    auto* view = scene().add<ScrollView>(Size{100, 200}, 500);
    view->setPosition({0, 400});
    const Sprite* button = view->addButton("Sv_Brush.png", {50, 50}, {100, 100}, [&](auto e) { events.push_back(e); });
    const auto place = [&] { return button->toWorld()(button->middle()); };
    const auto swipe = [&](Vec2 from, Vec2 to) {
        input_.touchBegan(from);
        input_.touchMoved(to);
        input_.touchEnded();
        // Delivers the queued touches and leaves time to spring back.
        pass(1);
    };

    // The button starts outside the clip, so pressing there must reach nothing.
    swipe(place(), place());
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(colorAt(place()), Color::grey(0));

    // Content of 500 in a view of 200 can travel 300, so this swipe of 350 goes past the end and
    // has to spring back.
    swipe({50, 410}, {50, 760});
    EXPECT_EQ(place(), Vec2(50, 450));
    EXPECT_EQ(colorAt(place()), kWhite);
    swipe(place(), place() + Vec2{0, 2});
    // Moving by 2 still counts as a press, but 50 turns it into scrolling and cancels the button.
    swipe(place(), place() + Vec2{0, 50});
    EXPECT_THAT(events, ElementsAre(Pressed, Moved, Released, Pressed, Cancelled));
}

} // namespace
} // namespace game
