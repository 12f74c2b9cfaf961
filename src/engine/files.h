#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// All of the file, or its first `most` bytes.
std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t most = SIZE_MAX);

/// Writes beside the file and renames over it, so that a reader finds the old contents or the new, never a part, and
/// a power cut loses neither. A link is written through: the file that it leads to is replaced, and it stays a link.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, std::string_view contents);

} // namespace engine
