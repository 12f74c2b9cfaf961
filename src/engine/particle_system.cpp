/*
 * Simulates the particles of one emitter and draws them as textured quads. A schedule that fires
 * every frame advances the live particles, drops the expired ones and then emits new ones up to
 * the recipe's maximum; drawing derives size and colour from each particle's age. If the recipe
 * cannot be parsed, the file is noted as missed and neither schedule nor texture is set, so the
 * node stays empty.
 */
#include "engine/particle_system.h"

#include "engine/director.h"

#include <algorithm>
#include <numbers>

namespace engine {

// Seeding from the file name gives emitters of the same file the same sequence of random numbers.
ParticleSystem::ParticleSystem(std::string_view file) : file_(file), random_(std::hash<std::string_view>{}(file)) {
    const auto recipe = ParticleRecipe::parse(assets().read(file).value_or(""));
    if (!recipe) {
        assets().noteMissed(file);
        return;
    }
    recipe_ = *recipe;
    texture_ = assets().texture(recipe_.picture);
    schedule("particles", 0, [this] { advance(Director::kStep); });
}

// The random generator runs on, so a restart does not repeat the first run.
void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = due_ = 0;
    emitting_ = true;
}

void ParticleSystem::restartAt(Vec2 place) {
    setPosition(place);
    restart();
}

void ParticleSystem::advance(Seconds time) {
    // Exponential decay can slow a particle but never turn it round, however great the drag; a
    // drag of 0 gives a factor of 1.
    const double slowing = std::exp(-recipe_.drag * time);
    for (Particle& particle : particles_) {
        particle.age += time;
        particle.velocity = particle.velocity * slowing + recipe_.gravity * time;
        particle.position += particle.velocity * time;
        particle.rotation += particle.spin * time;
    }
    // Expired particles go before the emission, so their room is free in the same step. It also
    // keeps the age below the lifespan in drawing.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    if (emitting_) {
        const double room = recipe_.maxParticles - static_cast<double>(particles_.size());
        // The fraction left over carries into the next step: at 90 a second and steps of 1/60, 1.5
        // are due and one is emitted, then 2 are due and both are. The cap at the free room keeps
        // a full emitter from saving up a burst.
        for (due_ = std::min(due_ + recipe_.emissionRate * time, room); due_ >= 1; --due_) {
            emit();
        }
        elapsed_ += time;
        emitting_ = recipe_.duration < 0 || elapsed_ < recipe_.duration;
    }
}

// The position is taken at birth in the parent's space. The lifespan is at least one step, since a
// wide variance could bring it to zero or below and drawing divides by it.
void ParticleSystem::emit() {
    const double heading = vary(recipe_.angle) * std::numbers::pi / 180;
    const double startSize = vary(recipe_.startSize);
    particles_.push_back({
        .position = position() + Vec2{vary({0, recipe_.spread.x}), vary({0, recipe_.spread.y})},
        .velocity = Vec2{std::cos(heading), std::sin(heading)} * vary(recipe_.speed),
        .age = 0,
        .lifespan = std::max(vary(recipe_.lifespan), Director::kStep),
        .startSize = startSize,
        .finishSize = recipe_.finishSize.mean < 0 ? startSize : vary(recipe_.finishSize),
        .rotation = vary(recipe_.startRotation),
        .spin = vary(recipe_.spin),
        .shape = static_cast<int>(random_() % recipe_.pictureColumns),
    });
}

double ParticleSystem::vary(ParticleRecipe::Varying value) {
    return value.mean + value.variance * std::uniform_real_distribution{-1.0, 1.0}(random_);
}

Color ParticleSystem::colorOf(const Particle& particle) const {
    // A length of 0 gives 1 without dividing. An age of 0.1 with a fade-in of 0.4 gives 0.25. The
    // fade-out applies the same ramp to the time left, and the product scales alpha alone.
    const auto ramp = [](Seconds time, Seconds length) { return time < length ? time / length : 1; };
    const double presence =
        ramp(particle.age, recipe_.fadeIn) * ramp(particle.lifespan - particle.age, recipe_.fadeOut);
    const auto mix = [&](std::uint8_t Color::*channel, double factor = 1) {
        const double t = particle.age / particle.lifespan;
        return static_cast<std::uint8_t>(factor *
                                         std::lerp(recipe_.startColor.*channel, recipe_.finishColor.*channel, t));
    };
    return {mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a, presence)};
}

// Only the parent's transform and this node's scale apply, as the particles already hold their
// place in the parent's space. The node's rotation, opacity, tint and children play no part here.
void ParticleSystem::drawTree(DrawList& list, const Affine& parentTransform) const {
    if (!visible() || !texture_) {
        return;
    }
    const Size cell{texture_->size().x / recipe_.pictureColumns, texture_->size().y};
    for (const Particle& particle : particles_) {
        const Rect shape{{cell.x * particle.shape, 0}, cell};
        // The size is a width, and the height follows in the proportions of the cell. Variance may
        // make it negative, which is drawn as zero.
        const double width = std::lerp(particle.startSize, particle.finishSize, particle.age / particle.lifespan);
        const Affine placed = Affine::placing(shape.centre(), particle.position,
                                              scale() * std::max(0.0, width / cell.x), particle.rotation);
        list.picture(*texture_, shape, parentTransform * placed, colorOf(particle), recipe_.blend);
    }
}

} // namespace engine
