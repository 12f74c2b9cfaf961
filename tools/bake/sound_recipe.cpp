/*
 * Reads a recipe book into SoundRecipes, one line at a time. A line that starts with a quote opens
 * a new sound, one that starts with '#' is skipped, and any other is parsed as a layer of the
 * sound opened last. Text that the parsers reject is thrown back in the error message.
 */
#include "bake/sound_recipe.h"

#include <iomanip>
#include <iterator>
#include <sstream>

namespace bake {
namespace {

std::string restOf(std::istream& line) {
    std::string rest;
    std::getline(line >> std::ws, rest);
    return rest;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream words{text};
    return {std::istream_iterator<std::string>{words}, {}};
}

/// "name.mp3" peak DB [loop SECONDS]
SoundRecipe parseHeading(const std::string& text) {
    SoundRecipe recipe;
    std::istringstream line{text};
    std::string word;
    // The loop part is optional: when nothing follows the peak, reading the next word fails and
    // the heading is accepted.
    if (!(line >> std::quoted(recipe.name) >> word >> recipe.peak) || word != "peak" ||
        (line >> word && (word != "loop" || !(line >> recipe.loopLength)))) {
        fail("cannot make sense of: {}", text);
    }
    return recipe;
}

// Wraps bare notes in an ABC header: "0 120 C E G" gives program 0, a tempo of 120 quarter notes a
// minute and the tune "C E G".
std::string tuneOfNotes(std::istream& line) {
    int program = 0;
    int notesPerMinute = 0;
    line >> program >> notesPerMinute;
    return fmt::format("X:1\nM:none\nL:1/4\nQ:1/4={}\nK:C\n%%MIDI program {}\n{}\n", notesPerMinute, program,
                       restOf(line));
}

/// START[,START...] DB SOURCE ... [> EFFECTS]
SoundRecipe::Layer parseLayer(const std::string& text, const fs::path& folder) {
    using enum SoundRecipe::Source;
    SoundRecipe::Layer layer;
    const auto arrow = text.find(" > ");
    std::istringstream line{text.substr(0, arrow)};
    std::string source;
    do {
        // For "0,0.5 -6 sox", get() swallows the comma and the loop goes on; the space after 0.5
        // ends it, leaving two starts and a level of -6.
        line >> layer.starts.emplace_back();
    } while (line.get() == ',');
    line >> layer.level >> source;
    if (source == "sox") {
        layer.effects = wordsOf(restOf(line));
    } else if (source == "notes" || source == "tune") {
        layer.source = Tune;
        layer.text = source == "tune" ? mustRead(folder / restOf(line)) : tuneOfNotes(line);
    } else if (source == "say") {
        layer.source = Speech;
        layer.text = restOf(line);
    } else {
        fail("cannot make sense of: {}", text);
    }
    if (arrow != std::string::npos) {
        // Skips the three characters of " > ". For a sox layer these effects follow those given
        // before the arrow.
        const auto more = wordsOf(text.substr(arrow + 3));
        layer.effects.insert(layer.effects.end(), more.begin(), more.end());
    }
    return layer;
}

} // namespace

std::vector<SoundRecipe> readRecipes(const fs::path& book) {
    std::vector<SoundRecipe> recipes;
    std::istringstream lines{mustRead(book)};
    for (std::string line; std::getline(lines >> std::ws, line);) {
        if (line.starts_with('"')) {
            recipes.push_back(parseHeading(line));
            recipes.back().spelling = line;
        } else if (!line.starts_with('#')) {
            if (recipes.empty()) {
                fail("a layer comes before the first name: {}", line);
            }
            const auto& layer = recipes.back().layers.emplace_back(parseLayer(line, book.parent_path()));
            // The text is added because a tune comes from a file of its own: editing that file
            // leaves the book's line as it was, but must still change the fingerprint.
            recipes.back().spelling += line + layer.text;
        }
    }
    return recipes;
}

} // namespace bake
