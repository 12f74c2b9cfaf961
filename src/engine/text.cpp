/*
 * Fills numbers into name patterns and reports warnings to stderr and, once `keepWarningsIn` has
 * named a file, to that log too. The log's path is shared between threads, so it is read and set
 * under one lock.
 */
#include "engine/text.h"

#include <fmt/chrono.h>
#include <fmt/core.h>
#include <fstream>
#include <mutex>

namespace engine {

std::string numbered(std::string_view pattern, int number) {
    std::string name{pattern};
    // Only the first "%d" is replaced; a pattern without one comes back unchanged.
    if (const auto at = name.find("%d"); at != std::string::npos) {
        name.replace(at, 2, std::to_string(number));
    }
    return name;
}

std::string numbered(std::string_view pattern, int first, int second) {
    // The inner call uses up the first "%d", so "a_%d_%d" with 3 and 7 gives "a_3_7".
    return numbered(numbered(pattern, first), second);
}

namespace {

struct WarningLog {
    std::mutex lock; // pictures may warn from the thread that decodes them ahead
    std::filesystem::path file;
};

WarningLog& warningLog() {
    static WarningLog log;
    return log;
}

} // namespace

void warn(std::string_view line) {
    fmt::print(stderr, "{}\n", line);
    WarningLog& log = warningLog();
    // Held until the line is written, so lines from two threads do not mix.
    const std::scoped_lock held{log.lock};
    if (!log.file.empty()) {
        std::error_code error;
        std::filesystem::create_directories(log.file.parent_path(), error);
        std::ofstream out{log.file, std::ios::app};
        out << fmt::format("{:%Y-%m-%d %H:%M:%S}  {}\n", fmt::localtime(std::time(nullptr)), line);
    }
}

void keepWarningsIn(const std::filesystem::path& file) {
    constexpr std::uintmax_t kLargest = 256 * 1024;
    std::error_code error;
    // For a file that does not exist the size comes back as the largest number there is, so the
    // error has to be checked as well.
    if (std::filesystem::file_size(file, error) > kLargest && !error) {
        std::filesystem::rename(file, std::filesystem::path{file} += ".old", error);
    }
    WarningLog& log = warningLog();
    const std::scoped_lock held{log.lock};
    log.file = file;
}

} // namespace engine
