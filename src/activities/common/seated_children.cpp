/*
 * Seats the children and keeps them alive with two independent timers, one for faces and one for
 * blinks. Each body carries its eyeballs, face and eyelids as child sprites. The callbacks hold
 * this object's address, so it must stay in place for as long as the room can run them.
 */
#include "activities/common/seated_children.h"

namespace game {
namespace {

constexpr std::array<Vec2, kChildCount> kEyeballs{{{70, 171}, {73, 171}, {67, 167}, {63, 158}}};

constexpr Face::Pictures kFaces{"Puzzle_Char_Face_Normal_%d.png", "Puzzle_Char_Face_Sad_%d.png",
                                "Puzzle_Char_Face_Scared_%d.png", "Puzzle_Char_Face_Smily_Normle_%d.png",
                                "Puzzle_Char_Face_Smily_%d.png"};

std::size_t anyChild() {
    return randomInt(1, kChildCount) - 1;
}

} // namespace

SeatedChildren::SeatedChildren(Node& room, const std::array<Vec2, kChildCount>& seats, int z) {
    // Pictures count children from 1 and the tables from 0, hence child - 1.
    for (int child = 1; child <= kChildCount; ++child) {
        Sprite* body = room.addSprite(numbered("Puzzle_char_Body_%d.png", child), seats.at(child - 1), {.z = z});
        bodies_.push_back(body);
        body->addSprite(numbered("Puzzle_char_%d_EBall.png", child), kEyeballs.at(child - 1));
        faces_.emplace_back(*body, body->middle(), kFaces, child);
        eyelids_.push_back(
            body->addSprite(numbered("Puzzle_char_%d_EB.png", child), body->middle(), {.visible = false}));
    }
    room.schedule("faces", 4, [this] { Expression(); });
    room.scheduleOnce("first blink", 1, [this] { randomEB(); });
}

void SeatedChildren::Expression() const {
    const Face& face = faces_.at(anyChild());
    face.Expression(randomMood());
}

void SeatedChildren::randomEB() const {
    // Each blink sets off the next one two seconds later on a newly drawn child, so a single chain
    // serves them all, and the same child may come up twice running.
    eyelids_.at(anyChild())->run(sequence(appear(), wait(0.1), vanish(), after(2, [this] { randomEB(); })));
}

} // namespace game
