#include "engine/kept_frame.h"
#include "engine/particle_system.h"
#include "engine/render_texture.h"
#include "engine/scroll_view.h"
#include "support/bare_engine.h"

#include <GLES2/gl2.h>

namespace game {
namespace {

using Redraw = Director::Redraw;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 160, 0};
constexpr Color kBlue{0, 0, 255, 160};
constexpr long kWindowPixels = 1280L * 768;
constexpr Color kNeverShown{255, 0, 255};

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

    /// Draws by changes, then in full, and returns how many pixels were drawn again, having checked that the window
    /// shows every pixel that the full frame does. A window whose frame is kept in a texture is then filled with
    /// another colour, as a buffer that the platform hands back may hold anything.
    static long drawByChanges(Redraw redraw = Redraw::ChangesInPlace) {
        static Image shown;
        director().setRedraw(redraw);
        const bool presented = director().draw();
        const long redrawn = director().keptFrame().redrawnPixels();
        EXPECT_EQ(presented, redrawn > 0);
        if (presented) {
            shown = director().keptFrame().image();
        }
        director().setRedraw(Redraw::Everything);
        director().draw();
        const Target window{director().windowPixels()};
        const Image full = Renderer::read(window);
        EXPECT_EQ(shown.size(), full.size());
        EXPECT_EQ(std::ranges::mismatch(shown.pixels, full.pixels).in1 - shown.pixels.begin(),
                  static_cast<std::ptrdiff_t>(full.pixels.size()))
            << "the first pixel that differs from the full frame";
        if (redraw == Redraw::Changes) {
            Renderer::clear(window, kNeverShown);
        }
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

/// A hint ring turns and swells in place: only the pixels round the ring itself change, not the wider box round its
/// turned corners.
TEST_F(DrawingChanges, ARoundPictureTurningIsDrawnAgainOnlyRoundItsCircle) {
    constexpr int kSide = 120;
    Image ring{kSide, kSide};
    for (int row = 0; row < kSide; ++row) {
        for (int x = 0; x < kSide; ++x) {
            const double fromCentre = distance({x + 0.5, row + 0.5}, {kSide / 2.0, kSide / 2.0});
            if (fromCentre > 44 && fromCentre < 58) {
                ring.at(x, row) = {250, 200, static_cast<std::uint8_t>(2 * x), static_cast<std::uint8_t>(120 + row)};
            }
        }
    }
    auto* sprite = scene().add<Sprite>();
    sprite->setTexture(std::make_shared<Texture>(ring));
    sprite->setPosition({1000.3, 200.6});
    drawByChanges();
    const struct {
        double degrees;
        Vec2 scale;
        double across; // of the box round the ellipse, in pixels
        double up;
    } kSteps[] = {{45, {1, 1}, kSide, kSide}, {80, {1, 1}, kSide, kSide}, {-30, {1.4, 0.8}, 160, 138}};
    double across = kSide;
    double up = kSide;
    for (const auto& step : kSteps) {
        sprite->setRotation(step.degrees);
        sprite->setScale(step.scale);
        director().step();
        // The box of the ring before and after, and a few pixels round it for filtering and rounding.
        across = std::max(across, step.across) + 10;
        up = std::max(up, step.up) + 10;
        EXPECT_LE(drawByChanges(), static_cast<long>(across * up)) << step.degrees;
        across = step.across;
        up = step.up;
    }
}

/// Each frame is drawn over the kept one, put back into a buffer that held another colour. A frame drawn whole is not
/// kept, and the next that changes in part is drawn whole again, once.
TEST_F(DrawingChanges, AFrameKeptInATextureIsPutBackIntoTheWindowPixelForPixel) {
    EXPECT_EQ(drawByChanges(Redraw::Changes), kWindowPixels) << "a new texture";
    EXPECT_EQ(drawByChanges(Redraw::Changes), 0);
    scene().addParticles("MagicParticle.plist", {640, 384}, 5);
    bool broughtUp = false;
    for (int frame = 0; frame < 30; ++frame) {
        director().step();
        const long redrawn = drawByChanges(Redraw::Changes);
        if (!broughtUp && redrawn > 0) {
            EXPECT_EQ(redrawn, kWindowPixels) << "the texture brought up";
            broughtUp = true;
        } else {
            EXPECT_LT(redrawn, kWindowPixels / 4);
        }
    }
    EXPECT_TRUE(broughtUp);
    addBlock(scene(), {200, 600}, {50, 50}, kRed);
    EXPECT_LT(drawByChanges(Redraw::Changes), kWindowPixels / 100);
    back_->setPosition({640, 384}); // and the room all new
    back_->setScale(10);
    EXPECT_EQ(drawByChanges(Redraw::Changes), kWindowPixels);
    back_->setScale(1);
    EXPECT_EQ(drawByChanges(Redraw::Changes), kWindowPixels);
    front_->setOpacity(90);
    EXPECT_EQ(drawByChanges(Redraw::Changes), kWindowPixels) << "the texture brought up";
    front_->setOpacity(200);
    EXPECT_LT(drawByChanges(Redraw::Changes), kWindowPixels / 4);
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

/// One of the buffers that a window hands back in turn, holding whatever was last drawn into it.
class WindowBuffer {
public:
    explicit WindowBuffer(Size pixels) : pixels_(pixels) {
        GLuint name = 0;
        glGenTextures(1, &name);
        texture_ = {name, [](GLuint texture) { glDeleteTextures(1, &texture); }};
        glBindTexture(GL_TEXTURE_2D, name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(pixels.x), static_cast<GLsizei>(pixels.y), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &name);
        framebuffer_ = {name, [](GLuint framebuffer) { glDeleteFramebuffers(1, &framebuffer); }};
        glBindFramebuffer(GL_FRAMEBUFFER, name);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.name(), 0);
        Renderer::clear(target(), kNeverShown);
    }

    Target target() const { return {pixels_, framebuffer_.name()}; }

private:
    Size pixels_;
    GlObject texture_;
    GlObject framebuffer_;
};

DrawList frameOf(const Node& scene) {
    DrawList list;
    list.reset({{}, director().winSize()});
    scene.drawTree(list, {});
    return list;
}

/// A window that goes round two, three or more buffers: each frame is drawn over the one that the buffer holds, as
/// old as the window says, with the changes of every frame since.
TEST_F(DrawingChanges, AWindowThatHandsBackItsBuffersInTurnIsDrawnOverTheFrameThatEachHolds) {
    Renderer renderer;
    const Size pixels = offscreenWindow().pixels();
    WindowBuffer full{pixels};
    for (const int buffers : {1, 2, 3, 6}) {
        std::vector<WindowBuffer> chain;
        for (int i = 0; i < buffers; ++i) {
            chain.emplace_back(pixels);
        }
        std::vector<int> presentedAt(buffers, 0);
        KeptFrame kept;
        int presents = 0;
        long redrawn = 0;
        for (int frame = 0; frame < 16; ++frame) {
            if (frame % 4 != 3) { // and now and then nothing changes
                front_->setPosition({360 + 9.0 * frame, 340});
                turned_->setRotation(17 + frame);
            }
            const auto buffer = static_cast<std::size_t>(presents % buffers);
            // Nothing is known of a buffer that has never been presented.
            const int age = presentedAt[buffer] == 0 ? 0 : presents + 1 - presentedAt[buffer];
            DrawList list = frameOf(scene());
            if (!kept.show(list, renderer, chain[buffer].target(), KeptFrame::Where::InTheWindow, age)) {
                EXPECT_EQ(frame % 4, 3) << "with " << buffers << " buffers, frame " << frame << " changed";
                continue;
            }
            presentedAt[buffer] = ++presents;
            if (buffers == 6) {
                EXPECT_EQ(kept.redrawnPixels(), kWindowPixels) << "a buffer older than the frame remembers";
            }
            redrawn += kept.redrawnPixels();
            Renderer::clear(full.target(), Color::grey(0));
            renderer.render(frameOf(scene()), full.target());
            EXPECT_EQ(Renderer::read(chain[buffer].target()).pixels, Renderer::read(full.target()).pixels)
                << "with " << buffers << " buffers, frame " << frame;
        }
        if (buffers <= 3) {
            // Each buffer is drawn in full the first time, and then only around the changes.
            EXPECT_LT(redrawn - buffers * kWindowPixels, 12 * kWindowPixels / 4) << "with " << buffers << " buffers";
        }
    }
}

} // namespace
} // namespace game
