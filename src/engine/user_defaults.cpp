/*
 * Keeps typed values in memory and saves them as XML, one element per value, named after its type.
 * The constructor reads the file, `set` changes memory alone, and `flush` writes everything out if
 * something has changed. A file that cannot be read in full is moved aside before anything is
 * written in its place, and if it cannot be moved, nothing is written at all.
 */
#include "engine/user_defaults.h"

#include "engine/files.h"
#include "engine/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

namespace engine {
namespace {

using Value = UserDefaults::Value;

constexpr const char* kRoot = "userDefaults";
// In the order of the alternatives of `Value`, because `print` looks names up by the variant's
// index.
constexpr std::array<const char*, std::variant_size_v<Value>> kTypeNames{"bool", "int", "float", "string"};

// Takes the text only if all of it is one finite number in the range of T: "12" is read, while
// "12x", "" and "inf" are not.
template <class T>
std::optional<Value> parseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const bool whole = error == std::errc{} && end == text.end() && std::isfinite(number);
    return whole ? std::optional<Value>{number} : std::nullopt;
}

// An unknown type, or text that does not fit its type, gives nothing, which `parse` counts as
// damage.
std::optional<Value> parseValue(std::string_view type, std::string_view text) {
    if (type == "bool" && (text == "true" || text == "false")) {
        return text == "true";
    }
    if (type == "int") {
        return parseNumber<int>(text);
    }
    if (type == "float") {
        return parseNumber<float>(text);
    }
    return type == "string" ? std::optional<Value>{std::string{text}} : std::nullopt;
}

struct Parsed {
    UserDefaults::Values values;
    bool whole = true; ///< every entry could be read
};

/// Nothing when the file is not a saved game at all. An entry that cannot be read is left out.
std::optional<Parsed> parse(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str()) || !document.child(kRoot)) {
        return std::nullopt;
    }
    Parsed parsed;
    for (const pugi::xml_node entry : document.child(kRoot)) {
        if (auto value = parseValue(entry.name(), entry.attribute("value").value())) {
            // If a key occurs twice, the later entry wins.
            parsed.values[entry.attribute("key").value()] = std::move(*value);
        } else {
            parsed.whole = false;
        }
    }
    return parsed;
}

std::string print(const UserDefaults::Values& values) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRoot);
    for (const auto& [key, value] : values) {
        pugi::xml_node entry = root.append_child(kTypeNames.at(value.index()));
        entry.append_attribute("key") = key.c_str();
        // Bools come out as "true" or "false" and floats with enough digits to read back as the
        // same number, which is what `parseValue` expects.
        entry.append_attribute("value") =
            std::visit([](const auto& held) { return fmt::to_string(held); }, value).c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

} // namespace

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)) {
    if (std::error_code error; !std::filesystem::exists(file_, error)) {
        // No file yet means an empty store that may be written.
        return;
    }
    auto parsed = parse(file_);
    if (!parsed || !parsed->whole) {
        keepDamagedFileAside();
    }
    if (parsed) {
        values_ = std::move(parsed->values);
        // The file that held them has been moved aside, so what could be read is saved again at once.
        changed_ = !parsed->whole;
        // Does nothing after a clean read, since `changed_` is then false.
        flush();
    }
}

void UserDefaults::keepDamagedFileAside() {
    std::error_code error;
    std::string aside;
    // Takes the first free number, so earlier damaged files are kept: with ".damaged-1" there
    // already, this one becomes ".damaged-2".
    for (int n = 1; aside.empty() || std::filesystem::exists(aside, error); ++n) {
        aside = fmt::format("{}.damaged-{}", file_.string(), n);
    }
    std::filesystem::rename(file_, aside, error);
    // If the move failed, the damaged file is still in place, and saving would overwrite what
    // might yet be rescued from it.
    mayWrite_ = !error;
    // The warning below already says that progress is not saved, so `flush` need not repeat it.
    warned_ = !mayWrite_;
    warn(mayWrite_ ? fmt::format("the saved game is damaged; it is kept as {} and the game goes on with what could "
                                 "be read of it",
                                 aside)
                   : fmt::format("the saved game {} is damaged and cannot be moved; progress will not be saved",
                                 file_.string()));
}

void UserDefaults::set(std::string_view key, Value value) {
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) {
        return;
    }
    // Passes a copy, as `value` is still needed for the comparison. Setting an equal value of the
    // same type leaves `changed_` alone and so costs no write, whereas int 1 over float 1 counts
    // as a change.
    const auto [entry, isNew] = values_.try_emplace(std::string{key}, value);
    changed_ |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void UserDefaults::flush() {
    if (!changed_) {
        return;
    }
    // A failed write leaves `changed_` set, so the next flush tries again. Without `mayWrite_` the
    // file is not touched.
    changed_ = !(mayWrite_ && replaceFile(file_, print(values_)));
    if (changed_ && !std::exchange(warned_, true)) {
        warn(fmt::format("cannot write {}; progress will not be saved", file_.string()));
    }
}

} // namespace engine
