#pragma once

#include "app/game.h"

namespace game {

/// The board on the right with pictures of the five things that go into the bag today, each ticked once it is in.
class Checklist {
public:
    static constexpr std::size_t kRows = 5;

    /// `order` holds the numbers of the fourteen room objects, shuffled; the first five are today's.
    Checklist(Node& room, std::span<const int> order);

    /// Slides in from the right, calls `onArrival` as it starts to move, and pops its pictures in one by one.
    void slideIn(std::function<void()> onArrival);
    /// After a second, slides back out to the right with a whoosh, while `alongside` sends the rest away.
    void slideOut(std::function<void()> alongside);

    bool lists(int object) const;
    /// The object that the hand shows first.
    int first() const { return rows_.front().object; }
    void tick(int object) const;

private:
    struct Row {
        int object;
        Sprite* picture;
        Sprite* tick;
    };

    Layer* panel_;
    std::array<Row, kRows> rows_{};
};

} // namespace game
