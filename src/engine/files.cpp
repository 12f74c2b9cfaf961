#include "engine/files.h"

#include "engine/handle.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

using File = Handle<std::FILE, std::fclose>;

bool writeToDisk(const std::filesystem::path& file, std::string_view contents) {
    const File out{std::fopen(file.c_str(), "wb")};
    return out && std::fwrite(contents.data(), 1, contents.size(), out.get()) == contents.size() &&
           std::fflush(out.get()) == 0 && ::fsync(::fileno(out.get())) == 0;
}

/// Where a write to `file` should land: at the end of its chain of links, so that the links stay links.
std::filesystem::path behindLinks(std::filesystem::path file) {
    constexpr int kMostLinks = 40; // as many as the system itself follows
    std::error_code error;
    for (int i = 0; i < kMostLinks && std::filesystem::is_symlink(file, error); ++i) {
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error) {
            break;
        }
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

/// A rename is only lasting once the folder that holds the name is on the disk too. Some file systems cannot sync a
/// folder at all; only a failing disk counts as a failed write.
bool syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return true;
    }
    const bool failed = ::fsync(descriptor) != 0 && errno == EIO;
    ::close(descriptor);
    return !failed;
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

bool replaceFile(const std::filesystem::path& given, std::string_view contents) {
    const std::filesystem::path file = behindLinks(given);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const auto draft = std::filesystem::path{file} += ".new";
    if (writeToDisk(draft, contents) && std::rename(draft.c_str(), file.c_str()) == 0) {
        return syncFolder(file.parent_path());
    }
    ::unlink(draft.c_str());
    return false;
}

} // namespace engine
