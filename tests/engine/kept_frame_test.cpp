#include "engine/particle_system.h"
#include "engine/render_texture.h"
#include "engine/scroll_view.h"
#include "support/bare_engine.h"

namespace game {
namespace {

using Redraw = Director::Redraw;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 160, 0};
constexpr Color kBlue{0, 0, 255, 160};
constexpr long kWindowPixels = 1280L * 768;

/// A room of overlapping pictures, solid and translucent, upright and turned, and a frame already kept of it.
class DrawingChanges : public BareEngine {
protected:
    DrawingChanges() {
        addBlock(scene(), {640, 384}, {1280, 768}, Color{90, 60, 150});
        back_ = addBlock(scene(), {300, 300}, {200, 160}, kRed);
        front_ = addBlock(scene(), {360, 340}, {120, 120}, kBlue);
        turned_ = addBlock(scene(), {900, 500}, {150, 90}, kGreen);
        turned_->setRotation(17);
        box_ = scene().add<Node>();
        box_->setPosition({700, 200});
        inBox_ = addBlock(*box_, {0, 0}, {80, 80}, Color{250, 220, 40, 200});
        drawByChanges();
    }

    /// Draws by changes, then in full, and returns how many pixels were drawn again, having checked that the kept frame
    /// shows every pixel that the full frame does, to within `tolerance` levels of a channel.
    static long drawByChanges(Redraw redraw = Redraw::ChangesInPlace, int tolerance = 0) {
        director().setRedraw(redraw);
        const bool presented = director().draw();
        const long redrawn = director().keptFrame().redrawnPixels();
        EXPECT_EQ(presented, redrawn > 0);
        const Image kept = director().keptFrame().image();
        director().setRedraw(Redraw::Everything);
        director().draw();
        const Image full = Renderer::read({director().windowPixels()});
        EXPECT_EQ(kept.size(), full.size());
        const auto close = [tolerance](Color a, Color b) {
            return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <=
                   tolerance;
        };
        EXPECT_EQ(std::ranges::mismatch(kept.pixels, full.pixels, close).in1 - kept.pixels.begin(),
                  static_cast<std::ptrdiff_t>(full.pixels.size()))
            << "the first pixel that differs from the full frame";
        return redrawn;
    }

    Sprite* back_;
    Sprite* front_;
    Sprite* turned_;
    Node* box_;
    Sprite* inBox_;
};

TEST_F(DrawingChanges, AFrameWithNothingChangedDrawsAndPresentsNothing) {
    EXPECT_EQ(drawByChanges(), 0);
    pass(1);
    EXPECT_EQ(drawByChanges(), 0);
}

TEST_F(DrawingChanges, DrawnInFullAFrameIsDrawnAndPresentedOnlyWhenAnythingChanged) {
    director().setRedraw(Redraw::EverythingWhenChanged);
    EXPECT_FALSE(director().draw()) << "the room has just been drawn in full";
    pass(1);
    EXPECT_FALSE(director().draw()) << "a second passed, and nothing moved";
    front_->setOpacity(200);
    EXPECT_TRUE(director().draw());
    EXPECT_FALSE(director().draw());
    director().redrawEverythingNext(); // as when the window was uncovered
    EXPECT_TRUE(director().draw());
    director().resizeWindow({1000, 600});
    EXPECT_TRUE(director().draw());
    director().resizeWindow(offscreenWindow().pixels());
    director().setRedraw(Redraw::Everything);
}

TEST_F(DrawingChanges, EachChangeDrawsAgainOnlyAroundItselfAndAsTheFullFrameWould) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"moves",
         [this] {
             front_->setPosition({380.25, 331.5});
         }},
        {"fades", [this] { back_->setOpacity(120); }},
        {"is tinted",
         [this] {
             inBox_->setTint({40, 200, 250});
         }},
        {"turns", [this] { turned_->setRotation(23); }},
        {"changes picture",
         [this] {
             front_->setTexture(std::make_shared<Texture>(Image{120, 120, kGreen}));
         }},
        {"has its pixels changed",
         [this] {
             front_->texture()->setCoverage({Patch{{{10, 10}, {100, 100}}}});
         }},
        {"is hidden", [this] { back_->hide(); }},
        {"shows again", [this] { back_->show(); }},
        {"is removed", [this] { turned_->removeFromParent(); }},
        {"is squeezed as for a banner",
         [this] {
             box_->setScale({1, 0.9});
         }},
        {"goes to another parent", // the engine moves a node so: a new one in the new parent, the same picture
         [this] {
             auto* other = scene().add<Node>();
             other->setPosition({720, 190});
             other->add<Sprite>()->setTexture(inBox_->texture());
             inBox_->removeFromParent();
         }},
        {"goes behind", [this] { front_->setZ(-1); }},
        {"comes in front", [this] { front_->setZ(1); }},
        {"is added",
         [] {
             addBlock(scene(), {1100, 650}, {40, 40}, kRed);
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        director().step();
        const long redrawn = drawByChanges();
        EXPECT_GT(redrawn, 0) << change;
        EXPECT_LT(redrawn, kWindowPixels / 8) << change;
        EXPECT_EQ(drawByChanges(), 0) << change << ", then nothing";
    }
}

TEST_F(DrawingChanges, ABurstOfParticlesIsDrawnAsItFliesAndFadesAndNotOnceItHasGone) {
    auto* burst = scene().addParticles("MagicParticle.plist", {640, 384}, 5);
    for (int frame = 0; frame < 180; ++frame) {
        director().step();
        drawByChanges();
        if (frame == 20) {
            burst->stop();
        }
    }
    EXPECT_EQ(drawByChanges(), 0);
}

TEST_F(DrawingChanges, AFrameKeptInATextureIsCopiedToTheWindowAndDiffersOnlyByTheDriversRoundingOfBlends) {
    drawByChanges(Redraw::Changes);
    EXPECT_EQ(drawByChanges(Redraw::Changes), 0);
    scene().addParticles("MagicParticle.plist", {640, 384}, 5);
    for (int frame = 0; frame < 30; ++frame) {
        director().step();
        EXPECT_LT(drawByChanges(Redraw::Changes, 1), kWindowPixels / 4);
    }
    addBlock(scene(), {200, 600}, {50, 50}, kRed);
    director().setRedraw(Redraw::Changes);
    EXPECT_TRUE(director().draw());
    EXPECT_EQ(director().keptFrame().image().pixels, Renderer::read({director().windowPixels()}).pixels);
}

TEST_F(DrawingChanges, APaintedRenderTextureIsDrawnAgainWhereItIsShown) {
    auto* canvas = scene().add<RenderTexture>(Size{300, 200});
    canvas->setPosition({500, 400});
    drawByChanges();
    Sprite brush;
    brush.setTexture(std::make_shared<Texture>(Image{20, 20, kRed}));
    const std::vector<Vec2> stroke{{50, 50}, {60, 55}, {70, 62}};
    canvas->stamp(brush, stroke);
    const long painted = drawByChanges();
    EXPECT_GT(painted, 0);
    EXPECT_LT(painted, kWindowPixels / 8);
    brush.setBlend(Blend::Erase);
    canvas->stamp(brush, std::vector<Vec2>{{60, 55}});
    EXPECT_GT(drawByChanges(), 0) << "an eraser adds no paint";
    canvas->clear();
    EXPECT_GT(drawByChanges(), 0);
}

TEST_F(DrawingChanges, AScrollViewIsDrawnAgainWithinItsClipAsItGlides) {
    auto* view = scene().add<ScrollView>(Size{300, 400}, 1200);
    view->setPosition({100, 100});
    for (int i = 0; i < 12; ++i) {
        addBlock(*view->children().front(), {150, 50 + 100.0 * i}, {200, 80},
                 Color{30, static_cast<std::uint8_t>(20 * i), 90});
    }
    drawByChanges();
    view->scrollToBottom(0.6);
    for (int frame = 0; frame < 45; ++frame) {
        director().step();
        const long redrawn = drawByChanges();
        EXPECT_LE(redrawn, 340L * 440) << "beyond the view's clip, at frame " << frame;
    }
}

TEST_F(DrawingChanges, ANewSceneOrAResizedWindowIsDrawnInFull) {
    auto next = std::make_unique<Scene>();
    addBlock(*next, {600, 400}, {300, 300}, kGreen);
    director().replaceScene(std::move(next));
    director().step();
    EXPECT_GT(drawByChanges(), 0);
    director().resizeWindow({1000, 600});
    EXPECT_EQ(drawByChanges(), 1000L * 600);
    director().resizeWindow(offscreenWindow().pixels());
    EXPECT_EQ(drawByChanges(), kWindowPixels);
}

} // namespace
} // namespace game
