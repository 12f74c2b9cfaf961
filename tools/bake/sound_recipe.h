#pragma once

#include "bake/job.h"

namespace bake {

/// One sound of a recipe book: layers that are mixed and brought to a peak level. docs/assets.md has the format.
struct SoundRecipe {
    enum class Source { Sox, Tune, Speech };

    struct Layer {
        std::vector<double> starts; ///< seconds
        double level = 0;           ///< dB, against the other layers
        Source source = Source::Sox;
        std::string text; ///< an ABC tune, or the words to say
        std::vector<std::string> effects;
    };

    std::string name;
    double peak = 0;       ///< dB of full scale
    double loopLength = 0; ///< seconds; what rings on past it is folded back onto the start
    std::vector<Layer> layers;
    std::string spelling; ///< everything that it was read from
};

std::vector<SoundRecipe> readRecipes(const fs::path& book);

} // namespace bake
