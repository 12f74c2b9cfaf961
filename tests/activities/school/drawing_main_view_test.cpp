/*
 * Plays the drawing room from the table to the finished book, and checks what is shown and what is
 * saved. A scripted player drives the running scene, while helpers find cards by picture name,
 * play up to the open board and compare the saved file with the coloured sketch. Some tests follow
 * a whole visit to its end; others stop at the table with its books and boxes, at the colouring
 * tools, or at the scene's height under a banner. Each test creates its Player first, since the
 * helpers look into the scene it runs.
 */
#include "activities/school/drawing_main_view.h"
#include "engine/files.h"
#include "support/player.h"

#include <gmock/gmock.h>
#include <set>

namespace game {
namespace {

std::filesystem::path savedDrawing() {
    return director().writableFolder() / "DrawingObject.png";
}

Sprite* sketchCard(int sketch) {
    return Player::find(numbered("DrawingSubView_Panel_Items_%d.png", sketch));
}

/// Plays up to the open board, with every card in its place.
void playToTheBoard(Player& player) {
    // The scale is read only once the card can be seen. The wait that follows gives the other
    // cards time to settle.
    player.playUntil([] { return Player::canSee(sketchCard(1)) && sketchCard(1)->scale().x >= 1; });
    player.wait(2);
}

/// What a sketch looks like on the screen where the smooth lines leave it alone.
void expectSavedAsColoured(const Image& saved) {
    const FloodFillSprite& sketch = *Player::all<FloodFillSprite>().front();
    const std::optional<Image> outline = assets().image(Player::find("DrawingSubView_StokeImg_*")->picture());
    ASSERT_TRUE(outline);
    ASSERT_EQ(saved.size(), (Size{1024, 768}));
    int compared = 0;
    int coloured = 0;
    for (int row = 0; row < 768; row += 7) {
        for (int x = 0; x < 1024; x += 7) {
            const Color texel = sketch.mutableTexture()->pixelAt({x, row});
            // Compared only where the outline is fully clear and the sketch fully opaque, since
            // elsewhere the saved colour may be a blend. A step of 7 gives 147 * 110 = 16170
            // samples to choose from.
            if (outline->at(x, row).a == 0 && texel.a == 255) {
                ++compared;
                coloured += texel == kWhite ? 0 : 1;
                ASSERT_EQ(saved.at(x, row), texel) << x << ", " << row;
            }
        }
    }
    // Without these floors, a blank sketch or one with nothing to compare would pass as well.
    EXPECT_GT(compared, 1000);
    EXPECT_GT(coloured, 300);
}

struct Visit {
    const char* name;
    int sketch;
    float adScale;
};

class DrawingRoom : public testing::TestWithParam<Visit> {};

TEST_P(DrawingRoom, ColoursAChosenSketchAndShowsItInTheChildsOwnBook) {
    const auto& [name, sketch, adScale] = GetParam();
    Player player{Screen::DrawingRoom, 3};
    // The stored scale and the scene's own are set together, as if a banner were already up when
    // the board opens.
    store().set(keys::kAdScale, adScale);
    director().runningScene()->setScale({1, adScale});
    playToTheBoard(player);
    // Four video marks for six cards: sketches 3 to 6 are locked, 1 and 2 are free.
    EXPECT_EQ(Player::allSeen("Video_Btn_?.png").size(), 4);
    if (sketch > 2) {
        // The first tap on a locked card only opens the video. Choosing the card takes the second
        // tap below, once the popup is gone.
        player.tap(sketchCard(sketch));
        EXPECT_TRUE(state.IsVideoPopUpOpn);
        player.playUntil([] { return !state.isVideoPopup; });
        EXPECT_THAT(Player::allSeen("Video_Btn_?.png"), testing::IsEmpty());
        // One video opens every locked sketch, not only the one that was tapped.
        for (int card = 1; card <= 6; ++card) {
            EXPECT_TRUE(isAvailable(sketchCard(card))) << card;
        }
    }
    player.tap(sketchCard(sketch));
    player.wait(2);
    EXPECT_EQ(Player::find("DrawingSubView_StokeImg_*")->picture(), numbered("DrawingSubView_StokeImg_%d.png", sketch));

    player.playUntil([] { return Player::seen("DrawingMain_Sketch_Book_Done.png"); });
    EXPECT_EQ(director().runningScene()->scale(), (Vec2{1, adScale}));
    const std::optional<Image> saved = Image::decodePng(engine::readFile(savedDrawing()).value_or(""));
    ASSERT_TRUE(saved);
    expectSavedAsColoured(*saved);

    player.wait(0.7);
    const Sprite* ownBook = Player::allSeen("DrawingMain_Sketch_Book_Done.png").at(0);
    EXPECT_EQ(ownBook->position(), (Vec2{831, 444}));
    ASSERT_EQ(ownBook->children().size(), 1);
    const auto* drawing = dynamic_cast<const Sprite*>(ownBook->children().front());
    EXPECT_EQ(drawing->picture(), savedDrawing().string());
    // The full 1024 by 768 drawing shrinks to about 154 by 115 on the book.
    EXPECT_EQ(drawing->scale(), (Vec2{0.15, 0.15}));
    EXPECT_EQ(Player::allSeen("DrawingView_SketchBook_Img_*").size(), 3);
    player.finishLevel();
    EXPECT_EQ(store().getInt("FirstFourLevelComplete_9"), 1);
}

INSTANTIATE_TEST_SUITE_P(Visits, DrawingRoom,
                         testing::Values(Visit{"FreeSketch", 2, 1}, Visit{"UnlockedSketch", 5, 1},
                                         Visit{"UnderABanner", 1, 0.9F}),
                         [](const auto& visit) { return std::string{visit.param.name}; });

// A directory named DrawingObject.png.new takes the place the new file needs, so the write fails.
// The += joins the text to the file name, where /= would name an entry below it. The earlier
// drawing must survive this, and no finished book may carry a picture.
TEST(DrawingRoomEnd, APictureThatCannotBeWrittenKeepsTheEarlierFileAndIsNotShown) {
    Player player{Screen::DrawingRoom};
    ASSERT_TRUE(engine::replaceFile(savedDrawing(), "an earlier drawing"));
    // The new picture is written beside the old one first, and here it cannot be.
    std::filesystem::create_directory(std::filesystem::path{savedDrawing()} += ".new");
    player.finishLevel();
    EXPECT_EQ(engine::readFile(savedDrawing()), "an earlier drawing");
    for (const Sprite* book : Player::allSeen("DrawingMain_Sketch_Book_Done.png")) {
        EXPECT_THAT(book->children(), testing::IsEmpty());
    }
}

TEST(DrawingRoomEnd, EachChildHoldsUpItsBookByTheSidesInItsOwnSkin) {
    Player player{Screen::DrawingRoom};
    player.playUntil([] { return Player::seen("DrawingMain_Sketch_Book_Done.png"); });
    player.wait(0.7);
    std::vector<Sprite*> books = Player::allSeen("DrawingView_SketchBook_Img_*");
    books.push_back(Player::seen("DrawingMain_Sketch_Book_Done.png"));
    const std::vector<Sprite*> hands = Player::allSeen("DrawingMain_Sketch_Book_Hands.png");
    ASSERT_EQ(hands.size(), 4);
    std::set<std::array<int, 3>> skins;
    for (const Sprite* pair : hands) {
        // Hands and book are matched by exactly equal positions, so both must have come to rest,
        // hence the wait above.
        const auto book = std::ranges::find(books, pair->position(), &Sprite::position);
        ASSERT_NE(book, books.end());
        EXPECT_GT(pair->z(), (*book)->z());
        EXPECT_GT(pair->size().x, (*book)->size().x) << "round its sides";
        skins.insert({pair->tint().r, pair->tint().g, pair->tint().b});
    }
    std::set<std::array<int, 3>> onTheTable;
    for (const Sprite* pair : Player::findAll("Puzzle_char_Body_1_Hand.png")) {
        onTheTable.insert({pair->tint().r, pair->tint().g, pair->tint().b});
    }
    // Sets drop repeats, so a size of 4 also proves that no two children share a tint.
    EXPECT_EQ(skins, onTheTable);
    EXPECT_EQ(skins.size(), 4);
}

/// Where a node comes in its parent's drawing order.
std::ptrdiff_t drawnAs(const Node* node) {
    // Kept in one local vector so that both iterators belong to the same sequence. A higher index
    // is drawn later and lies on top, which says something only between nodes with the same
    // parent.
    const std::vector<Node*> siblings = node->parent()->children();
    return std::ranges::find(siblings, node) - siblings.begin();
}

TEST(DrawingRoomTable, TheBooksLieOverTheChildrensHandsAndTheRingOverTheBooks) {
    Player player{Screen::DrawingRoom};
    const std::vector<Sprite*> hands = Player::findAll("Puzzle_char_Body_1_Hand.png");
    const Sprite* ring = Player::find("round_Indicator.png");
    ASSERT_EQ(hands.size(), 4);
    for (int slot = 1; slot <= 4; ++slot) {
        const Sprite* book = Player::find(numbered("DrawingMain_SketchBook_Use_%d.png", slot));
        EXPECT_EQ(book->parent(), hands.front()->parent());
        for (const Sprite* pair : hands) {
            EXPECT_GT(drawnAs(book), drawnAs(pair)) << slot;
        }
        EXPECT_GT(drawnAs(ring), drawnAs(book)) << slot;
    }
    EXPECT_GT(drawnAs(hands.front()), drawnAs(Player::find("DrawingMain_Table.png")));
}

TEST(DrawingRoomTable, BooksComeFirstThenBoxesAndAMissGoesHomeAtOnce) {
    Player player{Screen::DrawingRoom};
    player.wait(2);
    // While a book is still due, a box stays faded at 150 and cannot be placed. The drag must
    // leave it at its own place without any wait.
    Sprite* box = Player::findAll("DrawingMain_Color_Box_Panel.png").at(3);
    player.drag(box, {278, 359});
    EXPECT_EQ(box->position(), (Vec2{714, 216}));
    EXPECT_EQ(box->opacity(), 150);

    Sprite* book = Player::offered("DrawingMain_Sketch_Book_Floor.png");
    const Vec2 home = book->position();
    player.forgetSounds();
    player.press(Player::centreOf(book));
    player.slideTo({700, 40});
    // The finger goes down to 40, but the book stops at 200.
    EXPECT_EQ(book->y(), 200);
    player.lift();
    EXPECT_EQ(book->position(), home);
    EXPECT_THAT(player.sounds(), testing::ElementsAre("common put.mp3", "Tool Entry & Exit 1.mp3"));
    // The top book of the pile fills whichever free place it is dropped on.
    player.drag(book, Vec2{852, 400} - Vec2{0, 50});
    EXPECT_EQ(Player::find("DrawingMain_SketchBook_Use_3.png")->opacity(), 255);
}

} // namespace
} // namespace game

namespace game {
namespace {

// The halves aim at the middle of a texel. In a picture 768 high, y = 657.5 is 110.5 from the top,
// so this is texel (140, 110), the one skyColour() reads.
constexpr Vec2 kInTheSky{140.5, 657.5};

Color skyColour() {
    return Player::all<FloodFillSprite>().front()->mutableTexture()->pixelAt({140, 110});
}

TEST(ColouringBoard, PaintsOnlyOnceTheSketchIsShownAndTakesTheCrayonOrEraserInHand) {
    Player player{Screen::DrawingRoom};
    playToTheBoard(player);
    player.tap(sketchCard(3)); // a video first: no other card can be chosen meanwhile
    player.tap(sketchCard(1));
    // Still at its resting scale, so the tap during the video chose nothing.
    EXPECT_EQ(sketchCard(1)->scale(), (Vec2{1, 1}));
    player.playUntil([] { return !state.isVideoPopup; });

    player.tap(sketchCard(1));
    Sprite* yellow = Player::find("Drawing_Popup_SubBrush_4_3.png");
    player.forgetSounds();
    player.tap(yellow);
    player.tap(kInTheSky);
    // Both taps came too early: the crayon is still faded, the texel white and the Done button
    // hidden.
    EXPECT_EQ(yellow->opacity(), 150);
    EXPECT_EQ(skyColour(), kWhite);
    EXPECT_FALSE(Player::seen("CommonDoneButton.png"));

    player.wait(2.5);
    player.tap("Eraser.png"); // refused before a crayon, so it paints in the first colour under the eraser
    EXPECT_TRUE(Player::seen("CommonDoneButton.png"));
    player.tap(kInTheSky);
    EXPECT_EQ(skyColour(), (Color{17, 148, 232, 255}));
    player.tap(yellow);
    // An opacity of 254 marks the crayon in hand.
    EXPECT_EQ(yellow->opacity(), 254);
    player.tap(kInTheSky);
    EXPECT_EQ(skyColour(), (Color{255, 248, 96, 255}));

    player.tap("Eraser.png");
    EXPECT_TRUE(isAvailable(yellow));
    player.forgetSounds();
    player.tap(kInTheSky);
    EXPECT_EQ(skyColour(), kWhite);
    EXPECT_EQ(player.heard("ColorFill.mp3"), 0);
    // Rubbing with the eraser only sounds, once in a while, and only over the sketch.
    player.press(kInTheSky);
    // The first slide stays over the sketch and may sound; (60, 700) lies outside it and must add
    // nothing.
    player.slideTo(kInTheSky + Vec2{300, 0});
    player.slideTo({60, 700});
    player.lift();
    EXPECT_EQ(player.heard("towel_face_clean.mp3"), 1);
    // More than 20 has passed on the player's clock with the board still open, so colouring does
    // not end by itself in that time.
    EXPECT_FALSE(Player::levelHasEnded());
    EXPECT_GT(player.elapsed(), 20);
}

struct Banner {
    const char* name;
    float adScale;     ///< kept from the last banner
    double sceneScale; ///< the room's own height when the paint goes on
};

class ColouringUnderABanner : public testing::TestWithParam<Banner> {};

// The picture is painted and saved at the scene's full height; after that, the scene makes room for a banner whenever
// one has squeezed the game, even if this room had not been squeezed yet.
TEST_P(ColouringUnderABanner, LeavesTheSceneAtTheBannersHeightAfterEveryFillAndAfterTheSave) {
    const auto& [name, adScale, sceneScale] = GetParam();
    Player player{Screen::DrawingRoom};
    store().set(keys::kAdScale, adScale);
    playToTheBoard(player);
    player.tap(sketchCard(1));
    player.wait(2.5);
    Scene& scene = *director().runningScene();
    // The scale is put wrong again before each tap, so a correction made only on the first fill
    // would not pass.
    for (const Vec2 area : {kInTheSky, Vec2{500, 300}}) {
        scene.setScale({1, sceneScale});
        player.tap(area);
        EXPECT_EQ(scene.scale(), (Vec2{1, adScale})) << area.x;
    }
    scene.setScale({1, sceneScale});
    player.tap("CommonDoneButton.png");
    EXPECT_EQ(scene.scale(), (Vec2{1, adScale}));
}

// The two scales differ in both cases, once in each direction, so code that merely restored the
// scale it found before painting would fail.
INSTANTIATE_TEST_SUITE_P(Heights, ColouringUnderABanner,
                         testing::Values(Banner{"NoBannerAnyMore", 1, 0.9}, Banner{"BannerOverAFullRoom", 0.9F, 1}),
                         [](const auto& banner) { return std::string{banner.param.name}; });

} // namespace
} // namespace game
