/*
 * Shows today's five objects on a panel that moves as one layer. Its pictures are placed at their
 * final points, and the layer itself is shifted 500 to the right while off stage. Pictures and
 * ticks start at scale 0, the former to pop in after slideIn(), the latter to grow in tick().
 */
#include "activities/home/school_bag/checklist.h"

#include <algorithm>

namespace game {
namespace {

constexpr Vec2 kOffStage{500, 0};
constexpr Vec2 kBoard{965, 440};
constexpr std::array<Vec2, Checklist::kRows> kRowPoints{{{967, 655}, {965, 548}, {965, 440}, {965, 336}, {965, 232}}};
constexpr double kInsets = 2.5;
constexpr double kTicked = 0.7;

} // namespace

Checklist::Checklist(Node& room, std::span<const int> order) : panel_(room.addLayer()) {
    panel_->setPosition(kOffStage);
    panel_->addSprite("BagPack_Panle.png", withInsets(kBoard, kInsets));
    for (std::size_t k = 0; k < kRows; ++k) {
        // `order` is indexed unchecked, so it must hold at least kRows numbers.
        Sprite* picture = panel_->addSprite(numbered("BagPack_PanelItems_%d.png", order[k]),
                                            withInsets(kRowPoints[k], kInsets), {.scale = 0});
        // A child of the picture, so it moves and scales along with it.
        Sprite* tick = picture->addSprite("BagPack_Right.png", picture->middle() - Vec2{30, 30}, {.scale = 0});
        rows_[k] = {order[k], picture, tick};
    }
}

void Checklist::slideIn(std::function<void()> onArrival) {
    const auto popInRows = [this] {
        Seconds delay = 0;
        for (const Row& row : rows_) {
            row.picture->run(sequence(wait(delay), sound("common put.mp3"), popIn(0.3)));
            // The five rows start at 0, 0.2, 0.4, 0.6 and 0.8 s.
            delay += 0.2;
        }
    };
    panel_->run(sequence(wait(1), sound("Panel Exit.mp3"), call(std::move(onArrival)),
                         easeBackOut(moveBy(0.5, -kOffStage)), call(popInRows)));
}

void Checklist::slideOut(std::function<void()> alongside) {
    panel_->run(sequence(wait(1), sound("Tool Entry & Exit 1.mp3"), call(std::move(alongside)),
                         easeBackIn(moveTo(0.5, kOffStage))));
}

bool Checklist::lists(int object) const {
    return std::ranges::any_of(rows_, [object](const Row& row) { return row.object == object; });
}

// An object that is not on the list changes nothing.
void Checklist::tick(int object) const {
    for (const Row& row : rows_) {
        if (row.object == object) {
            row.tick->run(easeBackOut(scaleTo(0.3, kTicked)));
        }
    }
}

} // namespace game
