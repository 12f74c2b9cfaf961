#pragma once

#include "engine/node.h"
#include "engine/particle_recipe.h"

#include <random>

namespace engine {

/// An emitter, running from its creation. Particles live in its parent's space, so they stay behind when it moves.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(std::string_view file);

    /// Drops the live particles and emits afresh.
    void restart();
    void restartAt(Vec2 place);
    /// Lets the live particles finish.
    void stop() { emitting_ = false; }

    const std::string& file() const { return file_; }
    bool emitting() const { return emitting_; }
    std::size_t particleCount() const { return particles_.size(); }

    void drawTree(DrawList& list, const Affine& parentTransform) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Seconds age;
        Seconds lifespan;
        double startSize;
        double finishSize;
        double rotation;
        double spin;
        int shape;
    };

    void advance(Seconds time);
    void emit();
    double vary(ParticleRecipe::Varying value);
    Color colorOf(const Particle& particle) const;

    std::string file_;
    ParticleRecipe recipe_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    std::minstd_rand random_; // its own, so that sparkles never change the game's draws
    Seconds elapsed_ = 0;
    double due_ = 0;
    bool emitting_ = true;
};

} // namespace engine
