#pragma once

#include "app/game.h"

/// The ways in which the game shows a child who cannot read what to do next.
namespace game {

/// A single ring that turns all the time. It starts hidden.
Sprite* addHintRing(Node& parent, Vec2 position, int z, Seconds period = 4);

/// The arrow that points down at a drop target. Its box, wherever its bobbing has taken it, is the drop zone.
Sprite* addDropArrow(Node& parent, Vec2 position, const Look& look);
/// The arrow's usual bobbing, without end.
Action dipAndRise();

/// A set of rings, one for each thing that can be touched now. Neighbours turn opposite ways. They start hidden.
class HintRings {
public:
    enum class Style { Steady, Winking };

    HintRings(Node& parent, std::size_t count, int z = 10, Style style = Style::Steady);

    void Show_Round_Indication(std::size_t index, Vec2 position, Seconds delay = 0);
    /// Ring i on item i, for every item that is not parked.
    void showOn(std::span<Sprite* const> items, Seconds delay = 0);
    void hide(std::size_t index);
    void Hide_Round_Indication();

    Sprite* operator[](std::size_t index) const { return rings_.at(index); }

private:
    std::vector<Sprite*> rings_;
    Style style_;
};

/// The hand that acts a gesture out, over and over. It starts parked.
class HintHand {
public:
    HintHand(Node& parent, const Look& look);

    /// Repeats `gesture`, jumping back to `start` after each round.
    void perform(Vec2 start, Action gesture);
    /// The usual gesture: two seconds from one point to the other.
    void glide(Vec2 from, Vec2 to) { perform(from, moveTo(2, to)); }
    void dismiss();

    Sprite* sprite() const { return hand_; }

private:
    Sprite* hand_;
    double restingRotation_;
};

} // namespace game
