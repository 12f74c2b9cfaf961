/*
 * Plays the classroom, the class board that opens out of it, and the way back with the child's
 * drawing. The board saves the drawing as a file in the writable folder, and the classroom shows
 * that file on its wall before the level ends; several tests follow this path and break it at one
 * point, by the home button, a failed write or a banner. Others check the duster and chalk by
 * counting canvas pixels, and the classroom's drawing order and drag targets by looking at its
 * sprites.
 */
#include "activities/school/class_room_board_draw.h"
#include "activities/school/school_room_cleaning.h"
#include "app/native_bridge.h"
#include "engine/files.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

std::filesystem::path avatar() {
    return director().writableFolder() / "avatar.png";
}

/// Plays the classroom up to the class board, and the board up to the Done button.
void drawOnTheBoard(Player& player) {
    // A test that has to act on the board before any drawing can wait for this scene itself and
    // call the function afterwards; the first step is then already fulfilled.
    player.playUntil([] { return Player::isIn<ClassRoomBoardDraw>(); });
    player.playUntil([] { return Player::offered("CommonDoneButton.png") != nullptr; });
}

/// The saved picture, as the classroom shows it over its board.
Sprite* drawingOnTheWall() {
    const auto shown = Player::findAll(avatar().string());
    return shown.empty() ? nullptr : shown.front();
}

TEST(Classroom, IsFinishedByTouchesFromTheGateAndFromTheMap) {
    for (const int level : {5, 6}) {
        SCOPED_TRACE(level);
        Player player;
        player.jumpTo(Screen::Classroom);
        state.WhichLevel = level; // the bus ride leaves it at 5 and the map sets 6
        drawOnTheBoard(player);
        player.playUntil([] { return Player::isIn<SchoolRoomCleaning>(); });
        player.wait(0.5);
        player.shot("drawing-on-the-board");
        ASSERT_NE(drawingOnTheWall(), nullptr);
        EXPECT_FALSE(Player::levelHasEnded());
        player.finishLevel();
        EXPECT_EQ(state.WhichLevel, level);
        // Finishing a level opens the next one: 5 sets the key ending in 6, and 6 the key ending
        // in 7.
        EXPECT_EQ(store().getInt(numbered("FirstFourLevelComplete_%d", level + 1)), 1);
        EXPECT_EQ(store().getInt("WhichLevelComplete"), level + 1);
    }
}

/// The centre of the pixels of one chalk in the saved picture, in rows from the top.
std::optional<Vec2> centreOfColour(const Image& picture, Color chalk) {
    Vec2 sum;
    int count = 0;
    for (int row = 0; row < picture.height; ++row) {
        for (int x = 0; x < picture.width; ++x) {
            const Color pixel = picture.at(x, row);
            // Nearly opaque pixels within a summed channel difference of 30 count as this chalk,
            // which leaves out the thin edges of a stroke and the other colours.
            if (pixel.a > 200 &&
                std::abs(pixel.r - chalk.r) + std::abs(pixel.g - chalk.g) + std::abs(pixel.b - chalk.b) < 30) {
                sum = sum + Vec2{static_cast<double>(x), static_cast<double>(row)};
                ++count;
            }
        }
    }
    // A handful of matching pixels is no drawing, so 100 or fewer give no centre. This also keeps
    // the division away from a count of zero.
    return count > 100 ? std::optional{sum / count} : std::nullopt;
}

TEST(ClassBoard, SavesTheDrawingUprightOnAClearGroundWithAndWithoutABanner) {
    // The guide draws a house in blue on the left and, above it on the right, a purple ring about (740, 530).
    constexpr Color kBlue{35, 157, 217};
    constexpr Color kPurple{204, 78, 250};
    // Each pair holds the banner's scale and how much higher the drawing then lands in the saved
    // picture: 50 without a banner, 65 at 0.9.
    for (const auto& [banner, lift] : {std::pair{1.0F, 50.0}, std::pair{0.9F, 65.0}}) {
        SCOPED_TRACE(banner);
        Player player{Screen::Classroom};
        player.playUntil([] { return Player::isIn<ClassRoomBoardDraw>(); });
        // Sent only once the board is running, so the scene has to take up the change while it is
        // open.
        NativeBridge::GameAdsScaleSet(banner, NativeBridge::BannerSource::AdKit);
        player.wait(1.2);
        drawOnTheBoard(player);
        player.tap("CommonDoneButton.png");

        // A file that cannot be read becomes an empty string, which does not decode, so a missing
        // picture ends the test at the next line.
        const auto picture = Image::decodePng(readFile(avatar()).value_or(""));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), director().winSize());
        EXPECT_EQ(picture->at(5, 5).a, 0);
        const auto ring = centreOfColour(*picture, kPurple);
        const auto house = centreOfColour(*picture, kBlue);
        ASSERT_TRUE(ring && house);
        // The ring's 740 becomes 512 + 198 * 0.8 = 670.4, with 15 pixels to spare on either side.
        EXPECT_NEAR(ring->x, 512 + (740 - 30 - 512) * 0.8, 15); // squeezed across, as the board shows it
        // Image rows count from the top, so the height is taken from 768: 530 + 50 gives row 188,
        // and 530 + 65 gives row 173.
        EXPECT_NEAR(ring->y, 768 - (530 + lift), 15);
        EXPECT_LT(house->x, 512);
        // The house is drawn below the ring, so its row must be the greater one. An upside-down
        // picture would turn this round.
        EXPECT_GT(house->y, ring->y);
    }
}

TEST(ClassBoard, ANewClassroomIsNotEndedByABoardThatWasLeftByTheHomeButton) {
    Player player{Screen::Classroom};
    drawOnTheBoard(player);
    player.tap("CommonDoneButton.png");
    player.tap("SettingItem1.png");
    player.wait(0.3);
    player.tap("SettingItem2.png");
    player.wait(0.3);
    // The test means something only if home is chosen before the board has given way to the
    // classroom, so it stops here if that has already happened.
    ASSERT_FALSE(Player::isIn<SchoolRoomCleaning>()) << "home came too late";

    player.jumpTo(Screen::Classroom);
    // Five seconds are ample for a leftover timer to show itself: after a regular return the end
    // comes within 2.5.
    EXPECT_FALSE(player.waitUntil(Player::levelHasEnded, 5));
    EXPECT_EQ(drawingOnTheWall(), nullptr);
}

TEST(ClassBoard, APictureThatCannotBeWrittenLeavesTheOldOneAloneAndTheLevelStillEnds) {
    Player player{Screen::Classroom};
    const std::string earlier = "an earlier picture";
    ASSERT_TRUE(replaceFile(avatar(), earlier));
    // A directory already holding the name avatar.png.new keeps a file from being created there,
    // so the write fails on any system and without changing permissions.
    std::filesystem::create_directory(std::filesystem::path{avatar()} += ".new"); // where the new one would go
    drawOnTheBoard(player);
    player.tap("CommonDoneButton.png");
    player.playUntil([] { return Player::isIn<SchoolRoomCleaning>(); });

    EXPECT_EQ(readFile(avatar()), earlier);
    EXPECT_EQ(drawingOnTheWall(), nullptr);
    EXPECT_TRUE(player.waitUntil(Player::levelHasEnded, 2.5));
}

} // namespace
} // namespace game

namespace game {
namespace {

// Counts the pixels with any paint on the canvas that is as large as the window. Without such a
// canvas the result is -1, which fails a check for 0 instead of passing as a clean board.
int paintedPixels() {
    for (RenderTexture* canvas : Player::all<RenderTexture>()) {
        if (canvas->size() == director().winSize()) {
            const Image picture = canvas->snapshot();
            return static_cast<int>(std::ranges::count_if(picture.pixels, [](Color pixel) { return pixel.a > 0; }));
        }
    }
    return -1;
}

TEST(ClassBoard, IsCleanAtThirtyMarksAndTheChalkMarksOnlyTheSlate) {
    Player player{Screen::Classroom};
    director().pushScene(ClassRoomBoardDraw::createScene());
    player.wait(2);
    std::vector<Sprite*> writing = Player::findAll("Dummy.png");
    // Other sprites share this picture; the marks of the writing are the hidden ones at full size,
    // and there must be 35.
    std::erase_if(writing, [](const Sprite* mark) { return mark->visible() || mark->scale().x != 1; });
    ASSERT_EQ(writing.size(), 35U);
    // The duster covers several marks at once, so the board is clean somewhere along the way.
    player.press(Player::centreOf(Player::find("SRC_ZoomBoard_Duster_1.png")));
    // The places are copied before wiping starts, because the sprites are parked as they are wiped
    // and need not keep their positions.
    std::vector<Vec2> points;
    std::ranges::transform(writing, std::back_inserter(points), &Sprite::position);
    for (const Vec2 mark : points) {
        player.slideTo(mark - Vec2{0, 55});
        const auto wiped = std::ranges::count_if(writing, [](const Sprite* each) { return isParked(each); });
        // Checked at every stop and in both directions: with 29 marks wiped no chalk may be on
        // offer, with 30 it must be.
        EXPECT_EQ(Player::offered("SRC_ZoomBoard_Chak_*") != nullptr, wiped >= 30) << wiped;
    }
    player.lift();
    EXPECT_EQ(paintedPixels(), 0) << "the rest of the dirt goes with the thirtieth mark";

    player.tap(Player::offered("SRC_ZoomBoard_Chak_3.png"));
    player.wait(0.6);
    player.press({400, 190}); // below the slate
    player.slideTo({700, 190});
    player.lift();
    EXPECT_EQ(paintedPixels(), 0);
    EXPECT_NE(Player::offered("CommonDoneButton.png"), nullptr);
    player.press({400, 400});
    player.moveTo({402, 400}); // a tremble
    EXPECT_EQ(paintedPixels(), 0);
    player.moveTo({442, 400});
    player.lift();
    // The stroke is about 40 long, so more than 400 painted pixels mean a line around 10 thick and
    // not just a trace.
    EXPECT_GT(paintedPixels(), 40 * 10);
}

RenderTexture& boardCanvas() {
    const std::vector<RenderTexture*> canvases = Player::all<RenderTexture>();
    const auto canvas = std::ranges::find(canvases, director().winSize(), &RenderTexture::size);
    EXPECT_NE(canvas, canvases.end());
    return **canvas;
}

TEST(ClassBoard, ChalkOnlyAddsColourAndNeverRubsOutAnEarlierStroke) {
    Player player{Screen::Classroom};
    drawOnTheBoard(player);
    player.press({300, 400});
    player.slideTo({700, 400});
    player.lift();
    // Taken before the second stroke, which crosses the first at (500, 400). Comparing alpha pixel
    // by pixel then shows whether the crossing took any chalk away.
    const Image first = boardCanvas().snapshot();
    player.press({500, 300});
    player.slideTo({500, 600});
    player.lift();
    const Image both = boardCanvas().snapshot();
    int thinned = 0;
    for (std::size_t pixel = 0; pixel < first.pixels.size(); ++pixel) {
        thinned += both.pixels[pixel].a < first.pixels[pixel].a;
    }
    EXPECT_EQ(thinned, 0);
}

/// Where each sprite of the stage comes in the drawing order.
int drawnAt(const Sprite* sprite) {
    const std::vector<Sprite*> drawn = Player::all<Sprite>();
    return static_cast<int>(std::ranges::find(drawn, sprite) - drawn.begin());
}

TEST(Classroom, PensAndLitterLieOnTheThingsToPutAway) {
    Player player{Screen::Classroom};
    int lastObject = 0;
    for (const Sprite* object : Player::findAll("SRC_set_MoveItems_*")) {
        lastObject = std::max(lastObject, drawnAt(object));
    }
    for (const char* item : {"SRC_Pen_Box_MoveItem_*", "SRC_DustItem_*"}) {
        for (const Sprite* lying : Player::findAll(item)) {
            // Only direct children of the stage are compared; copies inside another node, such as
            // the bin, are drawn with that node.
            if (lying->parent() == &Player::stage()) {
                EXPECT_GT(drawnAt(lying), lastObject) << lying->picture();
            }
        }
    }
}

TEST(Classroom, EachChildSitsBehindItsChairAndAtItsDesk) {
    constexpr std::array<Vec2, 4> kSeats{{{102, 341}, {348, 341}, {709, 333}, {927, 345}}};
    Player player{Screen::Classroom};
    player.playUntil([] { return Player::offered("SRC_Text_Small.png") != nullptr; });
    const Sprite* chair = Player::find("SRC_Chair.png");
    for (int child = 1; child <= 4; ++child) {
        SCOPED_TRACE(child);
        // A child is made of two sprites at one position, one drawn before the chair and one after
        // it, so that the chair comes between them.
        const Sprite* sitting = Player::seen(numbered("SRC_Char_%d_2.png", child));
        const Sprite* atDesk = Player::seen(numbered("SRC_Char_%d_3.png", child));
        ASSERT_TRUE(sitting && atDesk);
        EXPECT_EQ(sitting->position(), kSeats.at(child - 1));
        EXPECT_EQ(atDesk->position(), kSeats.at(child - 1));
        EXPECT_LT(drawnAt(sitting), drawnAt(chair));
        EXPECT_GT(drawnAt(atDesk), drawnAt(chair));
    }
    EXPECT_TRUE(Player::findAll("Puzzle_*").empty());
}

TEST(ClassBoard, MakesRoomForTheBannerAgainOnceThePictureIsTaken) {
    Player player{Screen::Classroom};
    NativeBridge::GameAdsScaleSet(0.9F, NativeBridge::BannerSource::AdKit); // while the classroom runs
    drawOnTheBoard(player);
    Scene* board = director().runningScene();
    // The board ignores the banner while the child draws and stays at full height. Tapping Done
    // takes the picture first and then shrinks the scene to 0.9.
    ASSERT_EQ(board->scale().y, 1);
    player.tap("CommonDoneButton.png");
    EXPECT_FLOAT_EQ(board->scale().y, 0.9F);
}

TEST(Classroom, ThingsOnlyGoWhereTheyBelongAndOnlyInTheirTurn) {
    Player player{Screen::Classroom};
    player.wait(2);
    Sprite* pen = Player::find("SRC_Pen_Box_MoveItem_1.png");
    const Vec2 penHome = pen->position();
    player.drag(pen, {86, 383});
    EXPECT_EQ(pen->position(), penHome) << "the pens wait for the cleaning";

    // The list comes in stage order, and the first entry is taken to be the piece on the floor.
    const auto litterAndTwin = Player::findAll("SRC_DustItem_1.png"); // the twin waits in the bin
    ASSERT_FALSE(litterAndTwin.empty());
    Sprite* litter = litterAndTwin.front();
    const Vec2 litterHome = litter->position();
    player.forgetSounds();
    player.drag(litter, {700, 600});
    EXPECT_EQ(litter->position(), litterHome);
    EXPECT_EQ(player.heard("Tool Entry & Exit 1.mp3"), 1);
    // The finger stops 55 below the bin's centre, the same offset the duster needs to reach a
    // mark.
    player.drag(litter, Vec2{212, 265} - Vec2{0, 55});
    EXPECT_TRUE(isParked(litter));
    EXPECT_EQ(player.heard("put in dust bin.mp3"), 1);
}

} // namespace
} // namespace game
