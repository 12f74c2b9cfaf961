/*
 * Offers four of the six kinds of puzzle as thought bubbles and pushes the tapped one over the
 * room as a scene. A tap uses up its bubble, which shrinks to nothing at once but stays visible
 * until the child is back, and then vanishes with praise. A check every 0.2 s ends the level when
 * no bubble is visible, so visibility is the state that counts, not scale.
 */
#include "activities/school/puzzle_main_view.h"

#include "activities/school/puzzles/connect_object_view.h"
#include "activities/school/puzzles/jigsaw_puzzle_view.h"
#include "activities/school/puzzles/match_object_view.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::array<Vec2, kChildCount> kSeats{{{395, 470}, {207, 486}, {838, 483}, {640, 474}}};
/// Bottom left corners, so that a thought grows out of a head.
constexpr std::array<Vec2, kChildCount> kBubbleCorners{{{219, 546}, {413, 523}, {640, 525}, {830, 550}}};

// The kinds of puzzle, numbered as their bubbles' pictures are. The other four are the groups of pairs to connect.
constexpr int kJigsaw = 1;
constexpr int kShadows = 2;
constexpr int kKindCount = 6;

std::unique_ptr<Scene> createPuzzle(int kind) {
    switch (kind) {
    case kJigsaw: return JigsawPuzzleView::createScene();
    case kShadows: return MatchObjectView::createScene();
    // The kind is stored first because the ConnectObjectView constructor reads it to choose its
    // pairs.
    default: state.WhichConnectObjectOpen = kind; return ConnectObjectView::createScene();
    }
}

} // namespace

Puzzle_MainView::Puzzle_MainView()
    : Activity(100), kinds_(shuffledNumbers(kKindCount, kJigsaw)), children_(*this, kSeats, 2) {
    assets().forgetTextures();
    addSprite("Puzzle_MainView_BG.png", kCentre);
    addSprite("Puzzle_MainView_Table.png", {511, 385}, {.z = 3});
    addSprite("Puzzle_MainView_Chair_Front.png", kCentre, {.z = 3});
    for (int number = 1; number <= kChildCount; ++number) {
        bubbles_.push_back(addBubble(number));
    }
    addBursts();
    schedule("check", 0.2, [this] { CheckViewComplete(); });
}

Sprite* Puzzle_MainView::addBubble(int number) {
    // Place 0 of kinds_ is skipped: with {4, 1, 6, 2, 5, 3} the bubbles offer 1, 6, 2 and 5.
    Sprite* bubble = addSprite(numbered("Jigsaw_Char_Thnking_%d.png", kinds_.at(number)), kBubbleCorners.at(number - 1),
                               {.z = 3, .anchor = {0, 0}, .scale = 0});
    bubble->run(sequence(wait(1), sound("Tool Entry & Exit 1.mp3"), popIn(0.3)));
    // Runs beside the entrance, which is over by then: the first swell comes at 3.1 s for bubble 1
    // and at 3.4 s for bubble 4, so they don't move in step.
    bubble->run(forever(wait(3 + number * 0.1), swell(0.3, 0.2)));
    return bubble;
}

void Puzzle_MainView::onTouchesBegan(const Touch& touch) {
    if (const auto tapped = firstPickable(bubbles_, touch.point); tapped && !state.IsVideoPopUpOpn) {
        choose(bubbles_[*tapped]);
        director().pushScene(createPuzzle(kinds_.at(*tapped + 1)));
    }
}

void Puzzle_MainView::choose(Sprite* bubble) {
    audio().play("common put.mp3");
    markUsed(bubble);
    // Ends the endless swell, which would go on changing the scale set next.
    bubble->stopActions();
    bubble->setScale(0);
    // Time stands still under the puzzle, so this greets the child's return.
    bubble->run(sequence(wait(0.5), vanish(), call([this, bubble] { praiseAt(bubble->position()); })));
}

void Puzzle_MainView::CheckViewComplete() {
    if (std::ranges::none_of(bubbles_, &Sprite::visible)) {
        endAfterFinale(2);
        // Without this the finale would be asked for again at the next check.
        unschedule("check");
    }
}

} // namespace game
