/*
 * Draws small scenes into the window, or onto a canvas, and checks the pixels that come out, along
 * with which textures are held, fetched or let go. Most tests place plain coloured blocks at known
 * points and compare single pixels; those about shortcuts in drawing render the same scene with
 * and without the shortcut and compare whole frames. Textures are fetched as they are drawn, so
 * the tests about fetching depend on the order of moving, drawing, stepping and trimming.
 */
#include "engine/files.h"
#include "engine/line.h"
#include "engine/nearby_pictures.h"
#include "engine/progress_bar.h"
#include "engine/render_texture.h"
#include "support/bare_engine.h"

namespace game {
namespace {

constexpr Color kBlack = Color::grey(0);
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

// Sums the differences over the four channels as int, so nothing wraps: {128, 0, 127} against
// {127, 0, 128} with equal alpha gives 2.
int differenceOf(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

// The allowance of 4 is for all channels together and leaves room for rounding in blending.
MATCHER_P(IsAbout, color, "") {
    return differenceOf(arg, color) <= 4;
}

using Drawing = BareEngine;

TEST_F(Drawing, VisibilityPassesToChildrenButOpacityDoesNotAndNegativeZIsBehind) {
    // The parent spans 50 to 150 each way and its children are placed from its lower left corner,
    // so they lie at (70, 100) and (130, 100) in the world.
    Sprite* parent = addBlock(scene(), {100, 100}, {100, 100}, kRed);
    parent->setOpacity(128);
    addBlock(*parent, {20, 50}, {20, 20}, kBlue);
    addBlock(*parent, {80, 50}, {20, 20}, kBlue)->setZ(-1);
    EXPECT_EQ(colorAt({70, 100}), kBlue);
    // The child behind shows through the half opaque parent: red 128, and blue 255 * 127 / 255 =
    // 127. The child in front stays pure blue, untouched by the parent's opacity.
    EXPECT_THAT(colorAt({130, 100}), IsAbout(Color{128, 0, 127}));
    parent->hide();
    EXPECT_EQ(colorAt({70, 100}), kBlack);
}

TEST_F(Drawing, SkippingEmptyPartsAndNotBlendingSolidOnesChangesNoPixel) {
    Image picture{601, 403};
    for (int row = 0; row < picture.height; ++row) {
        for (int x = 0; x < picture.width; ++x) {
            const double fromCentre = distance({x, row}, {330, 200});
            // Alpha is full up to 129 from the centre (900 - 5 * 129 = 255), fades, and is zero
            // from 180 on, so the picture has solid, blended and empty parts. The centre lies off
            // the middle, so that flipping matters.
            picture.at(x, row) = {200, static_cast<std::uint8_t>(x / 3), 40,
                                  static_cast<std::uint8_t>(std::clamp(900 - 5 * fromCentre, 0.0, 255.0))};
        }
    }
    addBlock(scene(), {640, 384}, {1280, 768}, kBlue);
    auto* sprite = scene().add<Sprite>();
    sprite->setTexture(std::make_shared<Texture>(picture));
    // A fractional place and scale put the edges between patches off the pixel grid, where a seam
    // would show.
    sprite->arrange({600.3, 380}, {.scale = 1.3});
    sprite->setFlippedX(true);
    const auto frame = [] {
        director().draw();
        return Renderer::read({director().windowPixels()}).pixels;
    };
    for (const double degrees : {0, 20}) {
        sprite->setRotation(degrees);
        sprite->texture()->setCoverage(coverageOf(picture));
        // Without several patches the comparison below would prove nothing.
        ASSERT_GT(sprite->texture()->coverage().size(), 5U);
        const auto patched = frame();
        // One patch over the whole picture gives the plain drawing to compare with.
        sprite->texture()->setCoverage({Patch{{{}, picture.size()}}});
        EXPECT_TRUE(std::ranges::equal(frame(), patched, [](Color a, Color b) { return differenceOf(a, b) <= 6; }));
    }
}

TEST_F(Drawing, OnlyTheShownPartOfAPictureIsHeldAndAVeilOfOneColourIsOneTexelWithNoPixelChanged) {
    // A blot with clear surroundings, and its twin whose faint corners keep every pixel held.
    Image blot{300, 200};
    for (int row = 40; row < 150; ++row) {
        for (int x = 60; x < 250; ++x) {
            blot.at(x, row) = {static_cast<std::uint8_t>(x), 120, static_cast<std::uint8_t>(row), 200};
        }
    }
    Image whole = blot;
    // An alpha of 1 in two opposite corners stretches the shown part over the whole picture while
    // hardly changing a pixel.
    whole.at(0, 0) = whole.at(299, 199) = {0, 0, 0, 1};
    const Color veilColour{20, 30, 200, 100};
    auto* veil = scene().add<Sprite>();
    veil->setTexture(std::make_shared<Texture>(Image{500, 300, veilColour}));
    veil->setPosition({900, 384});
    // Added after the veil, so it needs the negative z to lie behind it.
    addBlock(scene(), {640, 384}, {1280, 768}, kRed)->setZ(-1);
    auto* sprite = scene().add<Sprite>();
    const auto frameWith = [&](const Image& picture) {
        sprite->setTexture(std::make_shared<Texture>(picture));
        director().draw();
        return Renderer::read({director().windowPixels()}).pixels;
    };
    for (const double degrees : {0, 20}) {
        sprite->arrange({400.3, 380}, {.scale = 1.3, .rotation = degrees});
        const auto held = frameWith(blot);
        // The blot's 190 by 110 texels plus a margin of one on each side. The rectangle counts
        // from the bottom: the blot ends above row 150 of 200, so it starts at 50 - 1 = 49.
        EXPECT_EQ(sprite->texture()->held(), (Rect{{59, 49}, {192, 112}}));
        EXPECT_TRUE(
            std::ranges::equal(frameWith(whole), held, [](Color a, Color b) { return differenceOf(a, b) <= 2; }));
    }
    EXPECT_EQ(veil->texture()->held(), (Rect{{}, {500, 300}}));
    // Red comes to 20 * 100 / 255, about 8, plus 255 * 155 / 255 = 155, which makes 163.
    const Color onRed{163, 12, 78}; // the premultiplied veil, 39% opaque, over red
    // The veil spans 650 to 1150 by 234 to 534, so the outer points lie just inside opposite
    // corners and show that the single colour reaches its edges.
    for (const Vec2 point : {Vec2{651, 235}, Vec2{900, 384}, Vec2{1149, 533}}) {
        EXPECT_THAT(colorAt(point), IsAbout(onRed)) << point.x;
    }
}

TEST_F(Drawing, AFrameFetchesItsNewPicturesTogetherButNoneOutOfSight) {
    std::vector<std::pair<Vec2, Color>> blocks;
    std::vector<Sprite*> shown;
    for (int i = 0; i < 12; ++i) {
        const auto shade = static_cast<std::uint8_t>(20 * i);
        // Each block has its own colour, so pictures mixed up while being fetched together would
        // be noticed.
        blocks.emplace_back(Vec2{50.0 + 100 * i, 300}, Color{shade, 90, static_cast<std::uint8_t>(255 - shade)});
        shown.push_back(addBlock(scene(), blocks.back().first, {60, 60}, blocks.back().second));
    }
    auto* twin = scene().add<Sprite>();
    // Shares a texture with the fourth block, so one fetched picture has to appear in two places.
    twin->setTexture(shown.at(3)->texture());
    twin->setPosition({350, 500});
    blocks.emplace_back(twin->position(), blocks.at(3).second);
    const Sprite* away = addBlock(scene(), {2000, 300}, {60, 60}, kRed);
    Sprite* hidden = addBlock(scene(), {640, 650}, {60, 60}, kRed);
    hidden->hide();

    director().draw();
    const Image frame = Renderer::read({director().windowPixels()});
    for (const auto& [point, color] : blocks) {
        // Frame pixels are addressed in window coordinates, so the world point is converted first.
        const Vec2 pixel = director().worldToWindow(point);
        EXPECT_EQ(frame.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), color) << point.x;
    }
    EXPECT_TRUE(std::ranges::all_of(shown, [](const Sprite* block) { return block->texture()->fetched(); }));
    EXPECT_FALSE(away->texture()->fetched());
    EXPECT_FALSE(hidden->texture()->fetched());
}

TEST_F(Drawing, ATallLayerKeepsOnlyItsBigPicturesNearTheWindowAndFetchesThemAgainAsTheyComeBack) {
    constexpr double kWindow = 768;
    Layer* column = scene().addLayer();
    Sprite* low = column->addSprite("LS_Background_1.png", {640, 384});
    const Sprite* small = addBlock(*column, {640, 384}, {100, 100});
    const Sprite* middle = column->addSprite("LS_Background_2.png", {640, 384 + 2 * kWindow + 10});
    const Sprite* top = column->addSprite("LS_Background_3.png", {640, 384 + 4 * kWindow});
    auto* twin = column->add<Sprite>();
    // Shares the low picture's texture from the top of the column, so that texture must stay while
    // either of the two is near.
    twin->setTexture(low->texture());
    twin->setPosition(top->position());
    const auto keepNear = [column] { keepPicturesNear(*column, kWindow); };
    director().draw();
    const Image atTheBottom = Renderer::read({director().windowPixels()});

    column->setPosition({0, -4 * kWindow});
    keepNear();
    EXPECT_FALSE(middle->texture()->fetched()) << "decoded ahead, but not yet drawn";
    EXPECT_TRUE(low->texture()->fetched()) << "its twin is in view";
    director().draw();
    EXPECT_TRUE(top->texture()->fetched());
    // With the twin gone, only the sprite far below uses the texture, which may now be let go.
    twin->removeFromParent();
    director().step();
    keepNear();
    EXPECT_FALSE(low->texture()->fetched());
    EXPECT_TRUE(small->texture()->fetched()) << "too small to be worth fetching again";
    column->setPosition({0, -2 * kWindow - 10});
    director().draw();
    EXPECT_TRUE(middle->texture()->fetched());

    column->setPosition({});
    director().draw();
    // The low picture was let go above, so equal frames show that it came back unchanged.
    EXPECT_EQ(Renderer::read({director().windowPixels()}).pixels, atTheBottom.pixels);
    keepNear();
    // The middle picture is now 1546 above its place in view and is kept; the top one, at 3072, is
    // not.
    EXPECT_TRUE(middle->texture()->fetched()) << "not far enough to let go";
    EXPECT_FALSE(top->texture()->fetched());
}

TEST_F(Drawing, TheCacheLetsGoOfThePicturesOfAScenePastButKeepsThoseStillShown) {
    const auto showIn = [](Node& parent, const char* picture) { return parent.add<Sprite>(picture)->texture(); };
    // Weak pointers, so that the test itself does not keep these textures alive.
    const std::weak_ptr<Texture> gone = showIn(scene(), "MS_BG.png");
    const std::weak_ptr<Texture> kept = showIn(scene(), "Icon.png");
    const std::weak_ptr<Texture> overlaid = showIn(director().overlay(), "LS_Background_3.png");
    auto next = std::make_unique<Scene>();
    const auto shownNext = showIn(*next, "Icon.png");
    director().replaceScene(std::move(next));
    director().step();
    EXPECT_TRUE(gone.expired());
    // A texture loaded anew would be another object, so equality shows that the cache kept the old
    // one.
    EXPECT_EQ(assets().texture("Icon.png"), kept.lock());
    EXPECT_EQ(assets().texture("LS_Background_3.png"), overlaid.lock());
}

TEST_F(Drawing, ACanvasIsPaintedErasedAndStencilledAndSavesUprightWithStraightAlpha) {
    RenderTexture canvas{{100, 100}};
    Node tools;
    // Covers the upper half of the canvas only; the eraser and the ink then work on what this has
    // painted, so the order matters.
    canvas.paint(*addBlock(tools, {50, 75}, {100, 50}, {255, 0, 0, 128}));
    Sprite* eraser = addBlock(tools, {}, {20, 20});
    eraser->setBlend(Blend::Erase);
    canvas.stamp(*eraser, std::array{Vec2{15, 80}});
    Sprite* ink = addBlock(tools, {85, 50}, {30, 100}, kBlue);
    ink->setBlend(Blend::Stencil);
    canvas.paint(*ink);

    ASSERT_TRUE(canvas.saveToFile(folder_ / "canvas.png"));
    // Rows of the saved picture run from the top, so row 20 lies in the painted upper half and row
    // 80 in the empty lower one.
    const Image saved = assets().image((folder_ / "canvas.png").string()).value();
    EXPECT_THAT(saved.at(50, 20), IsAbout(Color{255, 0, 0, 128}));
    // The stencil takes the ink's colour but keeps the alpha of 128 already there; where nothing
    // was painted it leaves nothing.
    EXPECT_THAT(saved.at(85, 20), IsAbout(Color{0, 0, 255, 128}));
    EXPECT_EQ(saved.at(15, 20).a, 0);
    EXPECT_EQ(saved.at(50, 80).a, 0);
    EXPECT_EQ(saved.at(85, 80).a, 0);
    // A file stands where a folder would be needed, so saving has to fail.
    EXPECT_FALSE(canvas.saveToFile(folder_ / "canvas.png" / "below a file.png"));
}

TEST_F(Drawing, LinesHaveWidthAndBarsFillFromTheLeftEvenAfterTheCacheIsEmptied) {
    scene().add<Line>()->set({100, 100}, {300, 300}, 10, kRed);
    auto* bar = scene().add<ProgressBar>("Sv_Brush.png");
    bar->setPosition({600, 100});
    bar->setPercent(50);
    assets().forgetTextures();
    // This point is 4 / √2, about 2.8, from the line's middle, within half its width of 5; the
    // next is 12 / √2, about 8.5, away.
    EXPECT_EQ(colorAt({198, 202}), kRed);
    EXPECT_EQ(colorAt({194, 206}), kBlack);
    EXPECT_EQ(colorAt({595, 100}), kWhite);
    EXPECT_EQ(colorAt({605, 100}), kBlack);
}

TEST_F(Drawing, ParticlesStayWhereTheyWereBornAndFinishAfterAStop) {
    const std::string plist = folder_ / "dots.plist";
    ASSERT_TRUE(replaceFile(plist, R"(<plist><dict>
        <key>textureFileName</key><string>Sv_Brush.png</string> <key>startParticleSize</key><real>20</real>
        <key>maxParticles</key><integer>10</integer> <key>particleLifespan</key><real>1</real></dict></plist>)"));
    ParticleSystem* dots = scene().addParticles(plist, {100, 100});
    pass(0.5);
    dots->setPosition({400, 100});
    pass(0.3);
    dots->stop();
    // The oldest dots are 0.8 seconds old and live for 1, so both groups are still visible. A
    // further 1.1 seconds outlasts even the youngest.
    EXPECT_EQ(colorAt({100, 100}), kWhite);
    EXPECT_EQ(colorAt({400, 100}), kWhite);
    pass(1.1);
    EXPECT_EQ(dots->particleCount(), 0U);
}

} // namespace
} // namespace game
