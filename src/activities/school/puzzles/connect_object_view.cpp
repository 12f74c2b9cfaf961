/*
 * Lays out four pairs and lets the child join each right picture to its left partner with a line.
 * One index ties the vectors together: lefts_, rights_, lines_ and inks_ at that index belong to
 * the same pair, wherever its pictures stand. drawing_ holds the index from touch to release, when
 * the proxy at the line's tip decides between join and refuse.
 */
#include "activities/school/puzzles/connect_object_view.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::size_t kPairs = 4;
constexpr std::array<double, kPairs> kRowHeights{673, 538, 397, 247};
constexpr double kLeftColumn = 185;
constexpr double kRightColumn = 860;
/// A line let go to the right of this was given up rather than wrong.
constexpr double kLeftColumnReach = 400;
constexpr double kLineWidth = 10;

using Inks = std::array<Color, kPairs>;
constexpr Inks kCrayons{{{0, 0, 255}, {0, 255, 0}, {255, 255, 0}, {255, 0, 0}}};
constexpr Inks kPencils{Color::grey(0), Color::grey(0), Color::grey(0), Color::grey(0)};

struct Group {
    int firstPair;
    const Inks& inks;
};

// Each group takes four ids in a row, so 5 uses pairs 4 to 7, and 3, which falls to the default,
// uses 8 to 11.
Group chosenGroup() {
    switch (state.WhichConnectObjectOpen) {
    case 4: return {0, kCrayons};  // who eats what
    case 5: return {4, kPencils};  // who lives where
    case 6: return {12, kCrayons}; // mothers and babies
    default: return {8, kCrayons}; // things that go together
    }
}

} // namespace

ConnectObjectView::ConnectObjectView() {
    const Group group = chosenGroup();
    const std::vector<int> ids = shuffledNumbers(kPairs, group.firstPair);
    // Only the right column is shuffled against the pairs. With {2, 0, 3, 1}, pair 0 stands at
    // height 673 on the left and at 397 on the right.
    const std::vector<int> rightRows = shuffledNumbers(kPairs);
    // The span stays valid after group is gone, since it views one of the constant ink arrays.
    inks_ = group.inks;

    addSprite("ConnectObj_Popup.png", {493, 439});
    for (std::size_t pair = 0; pair < kPairs; ++pair) {
        lefts_.push_back(addSprite(numbered("ConnetObj_LeftObj_%d.png", ids[pair]), {kLeftColumn, kRowHeights.at(pair)},
                                   {.z = 2, .scale = 0}));
        rights_.push_back(addSprite(numbered("ConnetObj_RightsideObj_%d.png", ids[pair]),
                                    {kRightColumn, kRowHeights.at(rightRows[pair])}, {.z = 2, .scale = 0}));
        lines_.push_back(add<Line>());
        lines_.back()->setZ(3);
    }
    sparkle_ = addParticles("MagicParticle.plist", ParkedPosition);
    sparkle_->stop();
    addBursts();
    scheduleOnce("start", 0.5, [this] { viewStart(lefts_, rights_); });
    addHintHand();
}

void ConnectObjectView::addHintHand() {
    // The hint acts out pair 0, so both columns must be filled before this runs.
    Sprite* hand = addSprite("Common_hand.png", rights_.front()->position(), {.z = 50, .scale = 0});
    hand->addParticles("MagicParticle.plist", hand->middle(), -1);
    scheduleHint(hand, lefts_.front()->position());
}

void ConnectObjectView::onTouchesBegan(const Touch& touch) {
    drawing_ = firstPickable(rights_, touch.point);
    if (drawing_) {
        audio().play("common put.mp3");
        dismissHint();
        sparkle_->restart();
    }
}

void ConnectObjectView::onTouchesMoved(const Touch& touch) {
    if (drawing_) {
        const Vec2 tip = raisedTo(150, touch.point);
        proxy_->setPosition(tip);
        sparkle_->setPosition(tip);
        drawLine(*drawing_, tip);
    }
}

void ConnectObjectView::onTouchesEnded(const Touch& touch) {
    // The exchange ends the drawing before either outcome, so later moves draw nothing.
    if (const auto pair = std::exchange(drawing_, std::nullopt)) {
        proxy_->meets(lefts_[*pair]) ? join(*pair) : refuse(*pair, touch.point);
        // Parked so that a touch that ends without a move isn't judged by the old tip.
        park(proxy_);
        park(sparkle_);
        sparkle_->stop();
    }
}

void ConnectObjectView::drawLine(std::size_t pair, Vec2 end) {
    lines_[pair]->set(rights_[pair]->position(), end, kLineWidth, inks_[pair]);
}

void ConnectObjectView::join(std::size_t pair) {
    // Marked before the test below, which would otherwise still find this picture available.
    markUsed(rights_[pair]);
    drawLine(pair, lefts_[pair]->position());
    // Lines are drawn at 3, over the pictures at 2; a finished one drops behind them, as it now
    // runs from middle to middle.
    lines_[pair]->setZ(0);
    praiseAt(lefts_[pair]->position());
    if (std::ranges::none_of(rights_, isAvailable)) {
        leaveSolved(1);
    }
}

void ConnectObjectView::refuse(std::size_t pair, Vec2 finger) {
    // Judged by the finger and not by the raised tip: at x 300 the sound plays, at 600 it doesn't,
    // and the line is cleared in both cases.
    if (finger.x <= kLeftColumnReach) {
        audio().play("Sun_Wrong.mp3");
    }
    lines_[pair]->clear();
}

} // namespace game
