#pragma once

#include "activities/common/face.h"

namespace game {

/// The four children behind a table, as in the puzzle and drawing rooms. They blink and pull faces by themselves.
class SeatedChildren {
public:
    SeatedChildren(Node& room, const std::array<Vec2, kChildCount>& seats, int z);
    SeatedChildren(const SeatedChildren&) = delete;
    SeatedChildren& operator=(const SeatedChildren&) = delete;

    /// The child's body, which carries its face: hiding it hides the child.
    Sprite* body(std::size_t child) const { return bodies_.at(child); }

private:
    void Expression() const;
    void randomEB() const;

    std::vector<Sprite*> bodies_;
    std::vector<Face> faces_;
    std::vector<Sprite*> eyelids_;
};

} // namespace game
