#pragma once

#include "app/game.h"

namespace game {

/// Fades dirt by one rub. The last faint trace goes all at once; returns whether it has.
inline bool rubAway(Node* dirt, int step) {
    constexpr int kFaint = 10;
    const int left = dirt->opacity() - step;
    dirt->setOpacity(left <= kFaint ? 0 : left);
    return left <= kFaint;
}

/// The cleaning cloth gets grubbier with use: every so many rubs it takes its next picture.
class ClothWear {
public:
    explicit ClothWear(int rubsPerPicture) : rubsPerPicture_(rubsPerPicture) {}

    void countRub(Sprite* cloth) {
        if (++rubs_ % rubsPerPicture_ == 0) {
            cloth->setPicture(numbered("bedroom_sidetool7_%d.png", std::min(rubs_ / rubsPerPicture_, kGrubbiest)));
        }
    }

private:
    static constexpr int kGrubbiest = 10;

    int rubsPerPicture_;
    int rubs_ = 0;
};

} // namespace game
