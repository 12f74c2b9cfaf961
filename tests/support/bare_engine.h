#pragma once

#include "support/device.h"

#include <gmock/gmock.h>

namespace game {

/// A director with one empty scene and no game, for tests of the engine's own rules.
class BareEngine : public testing::Test {
protected:
    BareEngine() {
        engine_.replaceScene(std::make_unique<Scene>());
        engine_.step();
    }

    static Scene& scene() { return *director().runningScene(); }

    static void pass(Seconds duration) {
        for (long i = std::lround(duration / Director::kStep); i > 0; --i) {
            director().step();
        }
    }

    /// A sprite of one colour.
    static Sprite* addBlock(Node& parent, Vec2 position, Size size, Color color = kWhite) {
        auto* block = parent.add<Sprite>();
        block->setTexture(std::make_shared<Texture>(Image{static_cast<int>(size.x), static_cast<int>(size.y), color}));
        block->setPosition(position);
        return block;
    }

    /// What the window shows at a point of the world.
    static Color colorAt(Vec2 point) {
        director().draw();
        const Vec2 pixel = director().worldToWindow(point);
        return Renderer::read({director().windowPixels()}).at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    TestHost host_;
    ScratchFolder folder_;
    Director engine_{{host_, BUILD_DIR "/assets", folder_.path(), offscreenWindow().pixels(), 1, nullptr}};
};

} // namespace game
