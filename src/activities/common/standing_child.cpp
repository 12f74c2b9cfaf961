/*
 * Assembles a child from layers that share nearly the same centre, and dresses it from a table.
 * The table has one row for each garment, with its picture, its place and who owns it.
 * Construction adds body, eyeballs, face and eyelids, and garments are added later on top of the
 * same parent.
 */
#include "activities/common/standing_child.h"

namespace game {
namespace {

constexpr Vec2 kBody{598, 455};
constexpr Vec2 kFace{598, 454};
constexpr std::array<Vec2, kChildCount> kEyeballs{{{601, 625}, {598, 631}, {598, 635}, {600, 626}}};

constexpr Face::Pictures kFaces{"DP_Character_%d_Face_Normle.png", "DP_Character_%d_Face_Sad.png",
                                "DP_Character_%d_Face_Scered.png", "DP_Character_%d_Face_Smile_Normle.png",
                                "DP_Character_%d_Face_Smily.png"};

// `owners` has one entry for each child, the first for child 1.
struct Cut {
    const char* picture;
    Vec2 position;
    std::array<bool, kChildCount> owners;
};

/// In the order of `Garment`.
constexpr std::array<Cut, 6> kUniform{{
    {"DP_Char_%d_Use_set_Shirt.png", {598, 455}, {true, true, true, true}},
    {"DP_Char_%d_Use_set_Pent.png", {599, 456}, {true, true, false, true}},
    {"DP_Char_%d_Use_set_Ribbon.png", {597, 457}, {true, true, false, false}},
    {"DP_Char_%d_Use_set_Coat.png", {599, 455}, {false, true, true, false}},
    {"DP_Char_%d_Use_set_Socks.png", {598, 456}, {true, true, true, true}},
    {"DP_Char_%d_Use_set_Shoes.png", {597, 459}, {true, true, true, true}},
}};

// The enum's value is the row number, so the enum and the table must change together.
const Cut& cutOf(StandingChild::Garment garment) {
    return kUniform.at(static_cast<std::size_t>(garment));
}

// Runs while face_ is being initialised, which puts body and eyeballs into the parent before the
// face.
Face addBodyAndFace(Node& parent, int child) {
    parent.addSprite(numbered("DP_Character_%d.png", child), kBody);
    parent.addSprite(numbered("DP_Character_%d_EeyeBall.png", child), kEyeballs.at(child - 1));
    return {parent, kFace, kFaces, child};
}

} // namespace

StandingChild::StandingChild(Node& parent, int child, Seconds blinkLead)
    : parent_(&parent), child_(child), face_(addBodyAndFace(parent, child)) {
    parent.addSprite(numbered("DP_Character_%d_EB.png", child), kFace, {.visible = false})->run(blinkEyes(blinkLead));
}

bool StandingChild::owns(Garment garment) const {
    // Child 3 reads entry 2, which is false in the second row, so that child has no trousers.
    return cutOf(garment).owners.at(child_ - 1);
}

Sprite* StandingChild::addGarment(Garment garment) const {
    const Cut& cut = cutOf(garment);
    return owns(garment) ? parent_->addSprite(numbered(cut.picture, child_), cut.position) : nullptr;
}

Sprite* StandingChild::addUniform() const {
    Sprite* shirt = addGarment(Garment::Shirt);
    // What a child does not own is skipped: child 1 gets no coat, and child 4 neither tie nor
    // coat.
    for (const Garment garment : {Garment::Trousers, Garment::Tie, Garment::Coat}) {
        addGarment(garment);
    }
    // All four own a shirt, so the null case of addGarment does not arise here.
    return shirt;
}

} // namespace game
