/*
 * Deals five of twenty-five objects into rows, shows each as a thumbnail on the tray and as a
 * shadow on the board, and has them matched by dragging. The row index ties objects_, thumbnails_
 * and shadows_ together, and handled_ holds the row in play. A touch picks a row, moves carry
 * proxy_ and the thumbnail along, and on release the proxy's contact with that row's shadow
 * decides between match and refuse.
 */
#include "activities/school/puzzles/match_object_view.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kObjectCount = 25;
constexpr std::size_t kRows = 5;
constexpr std::array<Vec2, kRows> kTraySpots{{{842, 674}, {924, 566}, {833, 443}, {915, 353}, {840, 226}}};
constexpr std::array<Vec2, kRows> kShadowSpots{{{165, 614}, {599, 619}, {379, 456}, {169, 291}, {559, 320}}};

} // namespace

MatchObjectView::MatchObjectView() : objects_(shuffledNumbers(kObjectCount)) {
    // Shuffles the shadows' places separately from the objects: with spots[0] = 3, the shadow of
    // row 0 lies at {169, 291}.
    const std::vector<int> spots = shuffledNumbers(kRows);
    addBoardAndTray();
    for (std::size_t row = 0; row < kRows; ++row) {
        thumbnails_.push_back(addSprite(thumbnailOf(row), kTraySpots.at(row), {.scale = 0}));
        shadows_.push_back(addSprite(numbered("MatchObj_ShadeImg_%d.png", objects_[row]), kShadowSpots.at(spots[row]),
                                     {.scale = 0, .opacity = kUnavailable}));
    }
    Sprite* ghost = addSprite(thumbnailOf(0), kTraySpots.front(), {.z = 50, .scale = 0});
    addBursts();
    scheduleOnce("start", 0.5, [this] { viewStart(shadows_, thumbnails_); });
    scheduleHint(ghost, shadows_.front()->position());
}

std::string MatchObjectView::thumbnailOf(std::size_t row) const {
    return numbered("MatchObj_ThumbImg_%d.png", objects_[row]);
}

std::string MatchObjectView::fullPictureOf(std::size_t row) const {
    return numbered("MatchObj_MainImg_%d.png", objects_[row]);
}

void MatchObjectView::onTouchesBegan(const Touch& touch) {
    const auto row = firstPickable(thumbnails_, touch.point);
    // handled_ still names the previous row here, so nothing can be picked up while that thing is
    // busy, for instance gliding home after a miss.
    if (!row || thumbnails_[handled_]->busy()) {
        return;
    }
    dismissHint();
    audio().play("common put.mp3");
    handled_ = *row;
    holding_ = true;
    thumbnails_[handled_]->setZ(10);
    thumbnails_[handled_]->setPicture(fullPictureOf(handled_));
}

void MatchObjectView::onTouchesMoved(const Touch& touch) {
    if (holding_) {
        proxy_->setPosition(raisedTo(170, touch.point) + kLift);
        thumbnails_[handled_]->setPosition(proxy_->position());
    }
}

void MatchObjectView::onTouchesEnded(const Touch& /*touch*/) {
    if (std::exchange(holding_, false)) {
        proxy_->meets(shadows_[handled_]) ? match(handled_) : refuse(handled_);
        // Parked again so that a tap without a drag does not find the proxy still lying on a
        // shadow from the last drag.
        park(proxy_);
    }
}

void MatchObjectView::match(std::size_t row) {
    audio().play("Tool Entry & Exit 1.mp3");
    park(thumbnails_[row]);
    thumbnails_[row]->hide();

    Sprite* shadow = shadows_[row];
    makeAvailable(shadow);
    shadow->setPicture(fullPictureOf(row));
    shadow->setScale(0);
    shadow->run(sequence(popIn(0.3), call([this, shadow] { praiseAt(shadow->position()); })));
    // Shadows begin at kUnavailable and are made available one by one as they are matched, so this
    // holds once the fifth is filled.
    if (std::ranges::all_of(shadows_, isAvailable)) {
        leaveSolved(1);
    }
}

void MatchObjectView::refuse(std::size_t row) {
    wrongSound_.stop();
    wrongSound_.play("Sun_Wrong.mp3");
    audio().play("Tool Entry & Exit 1.mp3");
    thumbnails_[row]->setZ(1);
    thumbnails_[row]->setPicture(thumbnailOf(row));
    thumbnails_[row]->run(easeBackOut(moveTo(0.3, kTraySpots.at(row))));
}

} // namespace game
