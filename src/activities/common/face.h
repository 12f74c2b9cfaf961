#pragma once

#include "app/game.h"

namespace game {

enum class Mood { Normal, Sad, Scared, Smile, BigSmile };

Mood randomMood();

/// A child's face: one sprite, and a picture for each mood.
class Face {
public:
    /// Name patterns in the order of `Mood`, each with a "%d" for the child.
    using Pictures = std::array<const char*, 5>;

    Face(Node& parent, Vec2 position, const Pictures& pictures, int child);

    /// Until something else changes it.
    void set(Mood mood) const;
    /// For two or three seconds. An earlier mood's return to normal is not called off.
    void Expression(Mood mood) const;

private:
    std::string pictureOf(Mood mood) const { return numbered(pictures_.at(static_cast<std::size_t>(mood)), child_); }

    Pictures pictures_;
    int child_;
    Sprite* sprite_;
};

} // namespace game
