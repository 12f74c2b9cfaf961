/*
 * Pins down the geometry, sibling order and picture loading of scene nodes, with figures that can
 * be worked out by hand.
 */
#include "support/bare_engine.h"

namespace game {
namespace {

using testing::ElementsAre;
using Nodes = BareEngine;

TEST_F(Nodes, BoxesFollowAnchorScaleAndTurnAndCountTheirEdges) {
    Sprite* block = addBlock(scene(), {100, 100}, {40, 20});
    block->hide();
    EXPECT_EQ(block->box(), (Rect{{80, 90}, {40, 20}}));
    // {120, 110} is the far corner, so edges count as inside, and touching there is enough to
    // meet.
    EXPECT_TRUE(block->holds({120, 110}));
    EXPECT_TRUE(block->meets(Rect{{120, 110}, {5, 5}}));

    block->setAnchor({0, 0});
    block->setRotation(90); // clockwise: what pointed right now points down
    // Turned about its corner, the width of 40 runs down from y 100 to 60 and the height of 20
    // runs right.
    EXPECT_LT(distance(block->box().origin, {100, 60}), 1e-9);
    EXPECT_LT(distance(block->box().size, {20, 40}), 1e-9);

    block->setRotation(0);
    block->setScale({0, 1});
    // The point lies on the line the block has shrunk to, yet without area nothing is held or met.
    EXPECT_FALSE(block->holds({100, 105}));
    EXPECT_FALSE(block->meets(Rect{{0, 0}, {500, 500}}));
}

TEST_F(Nodes, ALayerScalesAboutItsCentreAndASceneAboutItsTop) {
    Layer* layer = scene().addLayer();
    const Size window = director().winSize();
    layer->setScale({0.5, 1});
    scene().setScale({1, 0.75});
    // Half the width about the centre puts x 0 at a quarter; three quarters of the height, hung
    // from the top, does the same for y 0.
    EXPECT_EQ(layer->toWorld()({0, 0}), window / 4);
    EXPECT_EQ(layer->fromWorld({window.x * 0.75, window.y}), window);
}

TEST_F(Nodes, SiblingsAreOrderedByZThenByArrivalAndAChangedZArrivesAnew) {
    Node* a = scene().addLayer(1);
    Node* b = scene().addLayer(0);
    Node* c = scene().addLayer(1);
    // Setting the z it already has must not send a behind c.
    a->setZ(1);
    EXPECT_THAT(scene().children(), ElementsAre(b, a, c));
    b->setZ(1);
    EXPECT_THAT(scene().children(), ElementsAre(a, c, b));
}

TEST_F(Nodes, APictureThatCannotBeLoadedChangesNothingAndIsNoted) {
    EXPECT_TRUE(scene().addSprite("absent.png", {})->box().empty());
    Sprite* sprite = scene().addSprite("Dummy.png", {});
    sprite->setPicture("cheer.mp3");
    EXPECT_EQ(sprite->picture(), "Dummy.png");
    EXPECT_EQ(sprite->size(), Size(30, 30));
    EXPECT_THAT(assets().missed(), ElementsAre("absent.png", "cheer.mp3"));
}

} // namespace
} // namespace game
