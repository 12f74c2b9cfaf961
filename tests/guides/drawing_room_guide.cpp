#include "activities/school/drawing_main_view.h"
#include "support/player.h"

namespace game {
namespace {

/// How much of the sketch the child colours before they call it done.
constexpr double kLeftWhite = 0.3;
/// The tick sits in the top right corner of the sketch: taps there would end the colouring.
constexpr Rect kUnderTheTick{{800, 640}, {120, 120}};

/// The stage point over a texel of the sketch, which covers the stage from its bottom left corner.
Vec2 overTexel(int x, int row) {
    return {x + 0.5, 767.5 - row};
}

bool isPaper(Color texel) {
    return texel.a != 0 && !(texel.r == 0 && texel.g == 0 && texel.b == 0);
}

/// A white place to colour next, on a coarse grid, or none when enough has been coloured.
std::optional<Vec2> whiteToColour(const FloodFillSprite& sketch) {
    const MutableTexture& texels = *sketch.mutableTexture();
    std::optional<Vec2> found;
    int paper = 0;
    int white = 0;
    for (int row = 100; row < 540; row += 12) {
        for (int x = 125; x < 860; x += 12) {
            const Color texel = texels.pixelAt({x, row});
            paper += isPaper(texel) ? 1 : 0;
            if (texel == kWhite) {
                ++white;
                if (!found && !kUnderTheTick.holds(overTexel(x, row))) {
                    found = overTexel(x, row);
                }
            }
        }
    }
    return white > kLeftWhite * paper ? found : std::nullopt;
}

void placeOnTheTable(Player& player, const char* item, const char* places) {
    Sprite* picked = Player::offered(item);
    for (Sprite* place : Player::findAll(places)) {
        if (place->opacity() == 0 && picked && !picked->busy()) {
            player.drag(picked, place->position() - Vec2{0, 50});
            player.wait(0.3);
            return player.shot("table");
        }
    }
}

/// Picks the crayon after the one in hand, and pours it into a white area.
void colourAnArea(Player& player, Vec2 area) {
    const std::vector<Sprite*> crayons = Player::findAll("Drawing_Popup_SubBrush_4_*");
    const auto inHand = std::ranges::find_if(crayons, [](const Sprite* crayon) { return !isAvailable(crayon); });
    const std::size_t next = inHand == crayons.end() ? 0 : (inHand - crayons.begin() + 1) % crayons.size();
    if (isAvailable(crayons[next])) {
        player.tap(crayons[next]);
        player.tap(area);
        player.shot("coloured");
    }
}

void nextStep(Player& player) {
    if (Sprite* ring = Player::seen("round_Indicator.png")) {
        player.tap(ring);
        player.wait(3.5);
        return player.shot("board");
    }
    const std::vector<FloodFillSprite*> sketches = Player::all<FloodFillSprite>();
    if (sketches.empty() || !Player::canSee(sketches.front())) {
        if (Sprite* sketch = Player::offered("DrawingSubView_Panel_Items_*"); sketch && sketch->scale().x >= 1) {
            player.tap(sketch);
            player.wait(2);
            return player.shot("sketch");
        }
        placeOnTheTable(player, "DrawingMain_Sketch_Book_Floor.png", "DrawingMain_SketchBook_Use_*");
        return placeOnTheTable(player, "DrawingMain_Color_Box_Panel.png", "DrawingMain_Color_Box_Use.png");
    }
    if (const auto area = whiteToColour(*sketches.front())) {
        colourAnArea(player, *area);
    } else if (Sprite* done = Player::seen("CommonDoneButton.png")) {
        player.tap(done);
        player.wait(2);
        player.shot("books");
    }
}

const Guide kGuide{typeid(Drawing_MainView), nextStep};

} // namespace
} // namespace game
