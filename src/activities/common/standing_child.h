#pragma once

#include "activities/common/face.h"

namespace game {

/// One of the four children at full length, as in the dressing room, the kitchens and the science room.
class StandingChild {
public:
    enum class Garment { Shirt, Trousers, Tie, Coat, Socks, Shoes };

    /// Builds the child in vest and shorts around (598, 455) of `parent`. It waits `blinkLead` before every blink.
    StandingChild(Node& parent, int child, Seconds blinkLead = 0);

    /// Whether the garment is part of this child's uniform.
    bool owns(Garment garment) const;
    /// Adds a garment, at z-order 0. Null if the child owns none.
    Sprite* addGarment(Garment garment) const;
    /// Adds what shows above a counter: shirt, trousers, tie and coat. Returns the shirt.
    Sprite* addUniform() const;

    const Face& face() const { return face_; }

private:
    Node* parent_;
    int child_;
    Face face_;
};

} // namespace game
