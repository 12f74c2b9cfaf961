#pragma once

#include <filesystem>
#include <fmt/core.h>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// One file of the baked folder.
struct Job {
    std::string name;
    fs::path source;
    /// Changes whenever the result would.
    std::size_t fingerprint;
    /// Returns the file's contents.
    std::function<std::string()> make;
};

using Jobs = std::vector<Job>;

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error{fmt::format(format, std::forward<Args>(args)...)};
}

std::string mustRead(const fs::path& file);

/// The pictures of an SVG sheet.
Jobs picturesOf(const fs::path& sheetFile);

/// The sounds of a recipe book.
Jobs soundsOf(const fs::path& book, const fs::path& soundFont);

} // namespace bake
