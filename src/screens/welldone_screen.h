#pragma once

#include "app/game.h"

namespace game {

/// The layer that ends every level, on top of the activity. It saves the progress, celebrates (or, when `IsWellDone`
/// is clear, commiserates), and offers home, replay and share.
class WelldoneScreen : public Layer {
public:
    WelldoneScreen();

    void onTouchesBegan(const Touch& touch) override;

private:
    void Call_Effect();
    void landStars();
    void twistInEmptyFrames();
    void leaveBy(Sprite* button, void (*route)());

    bool success_ = state.IsWellDone;
    Sprite* backdrop_; ///< used once home or replay has been pressed
    ParticleSystem* sky_;
    Sprite* light_;
    Sprite* ring_;
    Sprite* child_;
    std::array<Sprite*, 3> frames_{};
    std::array<Sprite*, 3> stars_{};
    Sprite* textPanel_;
    Sprite* home_;
    Sprite* replay_;
    Sprite* share_;
};

} // namespace game
