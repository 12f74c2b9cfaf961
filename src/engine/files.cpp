#include "engine/files.h"

#include "engine/handle.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace engine {
namespace {

using File = Handle<std::FILE, std::fclose>;

bool writeToDisk(const std::filesystem::path& file, std::string_view contents) {
    const File out{std::fopen(file.c_str(), "wb")};
    return out && std::fwrite(contents.data(), 1, contents.size(), out.get()) == contents.size() &&
           std::fflush(out.get()) == 0 && ::fsync(::fileno(out.get())) == 0;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& file, std::size_t most) {
    std::error_code error;
    const auto size = std::min<std::uintmax_t>(std::filesystem::file_size(file, error), most);
    const File in{error ? nullptr : std::fopen(file.c_str(), "rb")};
    if (!in) {
        return std::nullopt;
    }
    std::string contents(size, '\0');
    if (std::fread(contents.data(), 1, size, in.get()) != size) {
        return std::nullopt;
    }
    return contents;
}

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const auto draft = std::filesystem::path{file} += ".new";
    if (writeToDisk(draft, contents) && std::rename(draft.c_str(), file.c_str()) == 0) {
        return true;
    }
    ::unlink(draft.c_str());
    return false;
}

} // namespace engine
