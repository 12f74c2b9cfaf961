/*
 * Creates a uniquely named temporary folder, runs programs while logging their output there, and
 * deletes it on destruction. Programs keep the caller's working directory, so pass them the full
 * paths that write returns.
 */
#include "bake/workshop.h"

#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {

Workshop::Workshop() {
    std::string name = fs::temp_directory_path() / "brindlewick-bake-XXXXXX";
    // Replaces the X's in place, so name then holds the real path.
    if (!::mkdtemp(name.data())) {
        fail("cannot make a scratch folder");
    }
    folder_ = name;
}

Workshop::~Workshop() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string Workshop::write(std::string_view name, std::string_view contents) const {
    std::ofstream{file(name), std::ios::binary} << contents;
    return file(name);
}

void Workshop::run(std::vector<std::string> command) const {
    // The extra element stays null and ends the list: two words give three pointers.
    std::vector<char*> arguments(command.size() + 1);
    std::transform(command.begin(), command.end(), arguments.begin(), [](std::string& word) { return word.data(); });

    const std::string log = file("log");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the open, so that stderr joins stdout in the log.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) {
        fail("cannot run {}", command[0]);
    }
    // A nonzero status covers death by signal too.
    if (int status = 0; waitpid(child, &status, 0) != child || status != 0) {
        fail("{} failed: {}", command[0], mustRead(log));
    }
}

} // namespace bake
