/*
 * Turns the XML property list of a particle effect into a recipe for the particle system. The
 * dictionary's values are indexed by key once, then each field is read through accessors that
 * supply defaults and bring numbers within range. No recipe comes out when the XML does not load,
 * or when the picture, particle count or mean lifespan could not yield a particle.
 */
#include "engine/particle_recipe.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>

namespace engine {
namespace {

constexpr double kLargestValue = 1e5;
constexpr double kMostParticles = 2000;

class Dictionary {
public:
    // A plist puts each key element just before its value, so the next sibling is the value. A
    // repeated key keeps the last one. The nodes are handles into the document, which must outlive
    // this object.
    explicit Dictionary(pugi::xml_node dict) {
        for (const pugi::xml_node key : dict.children("key")) {
            values_[key.child_value()] = key.next_sibling();
        }
    }

    // An absent key gives a null node, which pugixml reads as empty text and an empty name, so
    // callers need no check.
    pugi::xml_node operator[](const std::string& key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? pugi::xml_node{} : found->second;
    }

    // The fallback stands in for an absent value, NaN and infinity; text that is no number reads
    // as 0.
    double number(const std::string& key, double fallback = 0) const {
        const double value = (*this)[key].text().as_double(fallback);
        return std::isfinite(value) ? std::clamp(value, -kLargestValue, kLargestValue) : fallback;
    }

    ParticleRecipe::Varying varying(const std::string& key, double fallback = 0) const {
        return {number(key, fallback), number(key + "Variance")};
    }

    // Channels are fractions, and a missing one counts as 1, so an absent colour is opaque white.
    // The cast cuts off: 0.5 becomes 127.
    Color color(const std::string& key) const {
        const auto channel = [&](const char* name) {
            return static_cast<std::uint8_t>(255 * std::clamp(number(key + name, 1), 0.0, 1.0));
        };
        return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    }

private:
    std::map<std::string, pugi::xml_node> values_;
};

} // namespace

std::optional<ParticleRecipe> ParticleRecipe::parse(std::string_view plist) {
    pugi::xml_document document;
    if (!document.load_buffer(plist.data(), plist.size())) {
        return std::nullopt;
    }
    const Dictionary keys{document.child("plist").child("dict")};
    ParticleRecipe recipe;
    recipe.picture = keys["textureFileName"].child_value();
    // The particle system divides by the columns, so there is at least one.
    recipe.pictureColumns = static_cast<int>(std::max(1.0, keys.number("textureColumns", 1)));
    // A plist boolean is an empty element whose name is its value.
    recipe.blend = std::string_view{keys["additive"].name()} == "true" ? Blend::Additive : Blend::Normal;
    recipe.maxParticles = static_cast<int>(std::clamp(keys.number("maxParticles"), 0.0, kMostParticles));
    recipe.lifespan = keys.varying("particleLifespan");
    // This comes before the rate below, which may divide by the mean lifespan.
    if (recipe.picture.empty() || recipe.maxParticles == 0 || recipe.lifespan.mean <= 0) {
        return std::nullopt;
    }
    recipe.duration = keys.number("duration", -1);
    // 300 particles that live 2 seconds come at 150 a second without an end, but at 600 a second
    // if the duration is 0.5.
    recipe.emissionRate = recipe.maxParticles / (recipe.duration > 0 ? recipe.duration : recipe.lifespan.mean);
    recipe.fadeIn = keys.number("fadeInTime");
    recipe.fadeOut = keys.number("fadeOutTime");
    recipe.drag = std::max(0.0, keys.number("drag"));
    recipe.gravity = {keys.number("gravityx"), keys.number("gravityy")};
    recipe.spread = {keys.number("sourcePositionVariancex"), keys.number("sourcePositionVariancey")};
    recipe.angle = keys.varying("angle");
    recipe.speed = keys.varying("speed");
    recipe.startSize = keys.varying("startParticleSize");
    // A negative mean tells the emitter to keep each particle at its start size.
    recipe.finishSize = keys.varying("finishParticleSize", -1);
    recipe.startRotation = keys.varying("rotationStart");
    recipe.spin = keys.varying("rotatePerSecond");
    recipe.startColor = keys.color("startColor");
    recipe.finishColor = keys.color("finishColor");
    return recipe;
}

} // namespace engine
