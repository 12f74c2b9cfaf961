#pragma once

#include "engine/draw_list.h"

#include <optional>
#include <string>

namespace engine {

/// What a particle plist says. Angles are degrees, counter-clockwise from the right.
struct ParticleRecipe {
    /// A value that differs from particle to particle by up to `variance` either way.
    struct Varying {
        double mean = 0;
        double variance = 0;
    };

    std::string picture;
    int pictureColumns = 1; ///< the picture is a row of this many shapes, and each particle takes one
    Blend blend = Blend::Normal;
    int maxParticles = 0;
    Seconds duration = -1; ///< of the emission; negative for no end
    double emissionRate = 0;
    Seconds fadeIn = 0;
    Seconds fadeOut = 0;
    double drag = 0; ///< the rate at which the air slows a particle
    Vec2 gravity;
    Vec2 spread; ///< of the birthplace
    Varying lifespan, angle, speed, startSize, finishSize, startRotation, spin;
    Color startColor, finishColor;

    /// Nothing for a damaged file. Wild values are brought within reason.
    static std::optional<ParticleRecipe> parse(std::string_view plist);
};

} // namespace engine
