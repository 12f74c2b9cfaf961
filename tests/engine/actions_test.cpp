/*
 * Drives a node's actions and schedules by passing set stretches of game time, then compares the
 * node's state or the shared count_ with what those stretches must give. Several callbacks may add
 * to that one counter, so an expected number can be a sum. The last test needs no engine and
 * checks how display frames turn into steps.
 */
#include "engine/frame_pacer.h"
#include "support/bare_engine.h"

namespace game {
namespace {

class Actions : public BareEngine {
protected:
    std::function<void()> counting() {
        return [this] { ++count_; };
    }

    Node* node_ = scene().add<Node>();
    int count_ = 0;
};

TEST_F(Actions, ANodeIsBusyFromTheHandoverUntilTheActionEndsExactlyOnItsTarget) {
    node_->run(together(easeBackOut(moveTo(0.7, {0.1, 33.3})), easeElasticInOut(scaleTo(0.7, 0.3)), fadeTo(0.7, 7)));
    EXPECT_TRUE(node_->busy());
    pass(0.7 - Director::kStep);
    EXPECT_TRUE(node_->busy());
    pass(Director::kStep);
    EXPECT_FALSE(node_->busy());
    EXPECT_EQ(node_->position(), Vec2(0.1, 33.3));
    EXPECT_EQ(node_->scale(), Vec2(0.3, 0.3));
    EXPECT_EQ(node_->opacity(), 7);
}

TEST_F(Actions, MovesAndJumpsAddUp) {
    node_->run(forever(hop(1, 40)));
    node_->run(moveTo(1, {100, 0}));
    node_->run(moveBy(1, {0, 10}));
    pass(0.5);
    // Halfway, 50 from moveTo, 5 from moveBy and the hop's peak of 40 make {50, 45}.
    EXPECT_LT(distance(node_->position(), {50, 45}), 1e-6);
    pass(1.5);
    EXPECT_LT(distance(node_->position(), {100, 10}), 1e-6);
}

TEST_F(Actions, LeftoverTimeGoesToTheNextStepSoNothingDrifts) {
    node_->run(forever(wait(0.025), wait(0.025), call(counting())));
    pass(60);
    // A wait lasts one and a half steps of 1/60 s. Carrying the half over gives 60 / 0.05 = 1200
    // rounds; dropping it would stretch a round to four steps and give 900.
    EXPECT_EQ(count_, 1200);
}

TEST_F(Actions, AnEndlessRepeatOfSomethingInstantRunsOnceAFrame) {
    node_->run(forever(call(counting())));
    node_->schedule("each frame", 0, counting());
    pass(1);
    // 60 from the repeat and 60 from the schedule.
    EXPECT_EQ(count_, 120);
}

TEST_F(Actions, BackEasingOvershootsByATenth) {
    double furthest = 0;
    node_->run(easeBackOut(tween(5, [&](double t) { furthest = std::max(furthest, t); })));
    pass(5);
    EXPECT_NEAR(furthest, 1.1, 1e-3);
}

TEST_F(Actions, FramesRunEitherWayAndStayOnTheLastAndABlinkStartsHidden) {
    Sprite* sprite = scene().addSprite("Dummy.png", {});
    sprite->run(together(animate("SettingItem%d.png", 4, 2, 0.1), blink(0.4)));
    pass(0.15);
    // The frames count down 4, 3, 2 at 0.1 s each, so 0.15 s falls in the second.
    EXPECT_EQ(sprite->picture(), "SettingItem3.png");
    EXPECT_FALSE(sprite->visible());
    pass(1);
    EXPECT_EQ(sprite->picture(), "SettingItem2.png");
    EXPECT_TRUE(sprite->visible());
}

TEST_F(Actions, ACallbackMayStopItsOwnActionStartAnotherAndRemoveNodes) {
    Node* other = scene().add<Node>();
    other->add<Node>()->run(after(0.1, counting()));
    node_->run(
        sequence(after(0.1,
                       [&] {
                           node_->stopActions();
                           node_->run(sequence(moveTo(0.1, {5, 5}), call(counting()), removeSelf(), call(counting())));
                           other->removeFromParent();
                       }),
                 call(counting())));
    pass(1);
    // The one count comes after moveTo. The rest of the stopped sequence, the call behind
    // removeSelf and the child of the removed node must not run.
    EXPECT_EQ(count_, 1);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(Actions, ANameIsScheduledOnceAndAOneShotMayScheduleItself) {
    node_->schedule("tick", 1, counting());
    node_->schedule("tick", 1, counting());
    EXPECT_FALSE(node_->busy());
    pass(3);
    EXPECT_EQ(count_, 3);

    const std::function<void()> again = [&] {
        ++count_;
        node_->scheduleOnce("tick", 0.5, again);
    };
    node_->scheduleOnce("tick", 0.5, again);
    pass(2);
    // Four rounds of 0.5 s on top of the 3. The one-shot has replaced the repeating "tick", which
    // would have added two more.
    EXPECT_EQ(count_, 7);
}

TEST_F(Actions, TimeStandsStillUnderAPushedSceneAndTheLastSceneIsNeverPopped) {
    Scene* first = &scene();
    node_->run(after(0.5, counting()));
    director().pushScene(std::make_unique<Scene>());
    EXPECT_EQ(&scene(), first);
    pass(5);
    EXPECT_EQ(count_, 0);

    director().popScene();
    // One pop more than there were pushes, which must leave the first scene running.
    director().popScene();
    pass(0.5);
    EXPECT_EQ(&scene(), first);
    EXPECT_EQ(count_, 1);
}

TEST(FramePacer, GivesSixtyStepsASecondAtAnyDisplayRateAndCatchesUpOnlyALittle) {
    for (const int rate : {30, 60, 75, 144}) {
        FramePacer pacer;
        int steps = 0;
        for (int frame = 0; frame < 10 * rate; ++frame) {
            steps += pacer.stepsFor(1.0 / rate);
        }
        EXPECT_EQ(steps, 600) << rate << " Hz";
    }
    // 30 s would be 1800 steps, so the cap applies.
    EXPECT_EQ(FramePacer{}.stepsFor(30), FramePacer::kMostStepsAtOnce);
}

} // namespace
} // namespace game
