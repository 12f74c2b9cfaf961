/*
 * Runs a shell command to its end and hands back its exit code with everything it printed.
 */
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace game {

struct Outcome {
    int exitCode;
    std::string output; ///< both streams
};

inline Outcome runCommand(const std::string& command) {
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    std::string output;
    for (int character = 0; (character = std::fgetc(pipe)) != EOF;) {
        output += static_cast<char>(character);
    }
    // Reading to the end comes first; -1 stands for a shell that did not exit normally.
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

} // namespace game
