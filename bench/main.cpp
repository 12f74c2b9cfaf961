// Google Benchmark's own main, unless the bench has been asked to run one solo.

#include "solo.h"
#include "support/command.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace game {
namespace {

constexpr std::string_view kOnly = "--only=";

// The map lives inside the function so that it is built on first use: Solo objects in other source
// files register while statics are still being initialised, in no fixed order between files. The
// std::less<> comparator lets main look up a string_view without making a string.
std::map<std::string, void (*)(), std::less<>>& solos() {
    static std::map<std::string, void (*)(), std::less<>> known;
    return known;
}

} // namespace

Solo::Solo(std::string_view name, void (*run)()) {
    // With a duplicate name the first registration stays, because emplace does not overwrite.
    solos().emplace(name, run);
}

std::string runSolo(std::string_view name) {
    static const std::string self = std::filesystem::canonical("/proc/self/exe");
    const Outcome outcome = runCommand("exec '" + self + "' " + std::string{kOnly} + std::string{name});
    if (outcome.exitCode != 0) {
        throw std::runtime_error{"the solo " + std::string{name} + " failed: " + outcome.output};
    }
    // Whatever the game has logged comes before the solo's own line.
    const std::string_view output = outcome.output;
    // Trailing newlines go first, or the last line would come out empty. "log\n12 34\n" gives "12
    // 34"; output with no newline is returned whole, since npos + 1 wraps to 0.
    const std::string_view withoutEnd = output.substr(0, output.find_last_not_of('\n') + 1);
    return std::string{withoutEnd.substr(withoutEnd.find_last_of('\n') + 1)};
}

void endSolo() {
    // _exit does not flush stdio, so the result line could be lost without this.
    std::fflush(stdout);
    ::_exit(0);
}

} // namespace game

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view{argv[1]}.starts_with(game::kOnly)) {
        const auto solo = game::solos().find(std::string_view{argv[1]}.substr(game::kOnly.size()));
        if (solo == game::solos().end()) {
            return 2;
        }
        solo->second();
        game::endSolo();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
