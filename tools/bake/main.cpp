// Bakes the sources under assets/ into the flat folder that the game loads: in parallel, and only what has changed.

#include "bake/job.h"
#include "bake/sheet.h"
#include "engine/files.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace bake {

std::string mustRead(const fs::path& file) {
    auto contents = engine::readFile(file);
    if (!contents) {
        fail("cannot read {}", file.string());
    }
    // `*contents` is only a part of the local, which a plain return would copy, so the move is
    // spelt out.
    return std::move(*contents);
}

namespace {

// An `icon` that is not empty switches main from baking to drawIcon, which reads only `sources`,
// `output`, `icon` and `iconSizes`.
struct Options {
    fs::path sources;
    fs::path output;
    fs::path soundFont;
    std::vector<std::pair<std::string, std::string>> copies;
    std::string icon;
    std::vector<int> iconSizes;
};

/// What was baked last time: name to fingerprint.
using Ledger = std::map<std::string, std::size_t>;

// Reads the file while planning and keeps its bytes in the job, so the fingerprint and the file
// written later come from the same read, even if the source changes in between.
Job copyOf(const fs::path& file, std::string name) {
    std::string contents = mustRead(file);
    const std::size_t fingerprint = std::hash<std::string>{}(contents);
    return {std::move(name), file, fingerprint, [bytes = std::move(contents)] { return bytes; }};
}

std::set<fs::path> filesIn(const fs::path& folder) {
    std::set<fs::path> files;
    // With an error code, a folder that is missing yields no entries instead of an exception. The
    // set sorts the paths, so the order does not hang on the file system.
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator{folder, absent}) {
        if (entry.is_regular_file()) {
            files.insert(entry.path());
        }
    }
    return files;
}

Jobs jobsOf(const fs::path& file, const Options& options) {
    try {
        if (file.extension() == ".svg") {
            return picturesOf(file);
        }
        if (file.extension() == ".sounds") {
            return soundsOf(file, options.soundFont);
        }
        const bool asItIs = file.extension() == ".plist" || file.extension() == ".xml";
        return asItIs ? Jobs{copyOf(file, file.filename())} : Jobs{};
    } catch (const std::exception& error) {
        fail("{}: {}", file.string(), error.what());
    }
}

std::map<std::string, Job> plan(const Options& options) {
    std::map<std::string, Job> jobs;
    const auto add = [&jobs](const Job& job) {
        // emplace leaves the first job in place, which lets the message name both sources. Two
        // sheets with a picture of the same name end the run here, before anything is written.
        if (const auto [first, isNew] = jobs.emplace(job.name, job); !isNew) {
            fail("{}: {} is already defined in {}", job.source.string(), job.name, first->second.source.string());
        }
    };
    for (const char* folder : {"art", "sound", "particles", "data"}) {
        for (const fs::path& file : filesIn(options.sources / folder)) {
            for (const Job& job : jobsOf(file, options)) {
                add(job);
            }
        }
    }
    for (const auto& [file, name] : options.copies) {
        add(copyOf(file, name));
    }
    return jobs;
}

Ledger readLedger(const fs::path& file) {
    Ledger ledger;
    std::ifstream in{file};
    std::size_t fingerprint = 0;
    // Each line is a fingerprint, a space and a name; getline takes the rest of the line, so a
    // name may hold spaces. A missing file reads as an empty ledger.
    for (std::string name; in >> fingerprint && std::getline(in >> std::ws, name);) {
        ledger[name] = fingerprint;
    }
    return ledger;
}

void writeLedger(const fs::path& file, const Ledger& ledger) {
    std::ofstream out{file};
    for (const auto& [name, fingerprint] : ledger) {
        out << fingerprint << ' ' << name << '\n';
    }
}

/// The game checks at start that every file it is given is there.
void writeList(const fs::path& file, const std::map<std::string, Job>& jobs) {
    std::string list;
    for (const auto& [name, job] : jobs) {
        list += name + '\n';
    }
    if (engine::readFile(file) != list && !engine::replaceFile(file, list)) {
        fail("{} cannot be written", file.string());
    }
}

// Each worker takes the next index from the shared counter until the jobs run out. The jthreads
// join when `workers` is destroyed, which comes before `next` goes and before the function
// returns, so the references stay valid. `work` must not throw: an exception that leaves a thread
// ends the program.
void inParallel(const std::vector<const Job*>& jobs, const std::function<void(const Job&)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread{[&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++) {
                work(*jobs[i]);
            }
        }};
    }
}

bool bakeAll(const Options& options) {
    const auto jobs = plan(options);
    // += adds to the path's text without a separator, so "out" gives "out.ledger", beside the
    // folder and not in it.
    const auto ledgerFile = fs::path{options.output} += ".ledger";
    const std::size_t baker = std::hash<std::string>{}(mustRead("/proc/self/exe")); // a new baker bakes anew
    Ledger before = readLedger(ledgerFile);
    Ledger after;
    std::vector<const Job*> due;
    for (const auto& [name, job] : jobs) {
        // The ledger holds the fingerprint xor the baker's hash: 6 with baker 3 is stored as 5,
        // but under baker 1 gives 7, so it is baked again. A name not seen before gets an entry of
        // 0 here, which the removal below passes over because the name has a job.
        if (before[name] == (job.fingerprint ^ baker) && fs::exists(options.output / name)) {
            after[name] = before[name];
        } else {
            due.push_back(&job);
        }
    }
    // Only what the last ledger names and no job makes now is removed; other files in the folder
    // are left alone.
    for (const auto& [name, fingerprint] : before) {
        if (!jobs.contains(name)) {
            fs::remove(options.output / name);
        }
    }

    std::mutex books;
    inParallel(due, [&](const Job& job) {
        try {
            if (!engine::replaceFile(options.output / job.name, job.make())) {
                fail("cannot be written");
            }
            const std::scoped_lock lock{books};
            // Entered only after the file is written, so a job that failed is missing from the
            // ledger and is due again next time.
            after[job.name] = job.fingerprint ^ baker;
        } catch (const std::exception& error) {
            // Caught within the thread, so that one bad asset is reported and the rest are still
            // baked.
            fmt::print(stderr, "{}: {}: {}\n", job.source.string(), job.name, error.what());
        }
    });
    writeLedger(ledgerFile, after);
    writeList(options.output / "assets.list", jobs);
    fmt::print("baked {} of {} assets\n", due.size(), jobs.size());
    return after.size() == jobs.size();
}

/// The picture `options.icon` alone, as "scalable.svg" and as "SIZE.png" for each size, for the desktop's menus.
bool drawIcon(const Options& options) {
    for (const fs::path& sheet : filesIn(options.sources / "art")) {
        if (const auto svg = sheet.extension() == ".svg" ? pictureAlone(sheet, options.icon) : std::nullopt) {
            bool written = engine::replaceFile(options.output / "scalable.svg", *svg);
            for (const int size : options.iconSizes) {
                // replaceFile stands before `written`, since && would otherwise skip the remaining
                // sizes once one had failed.
                written = engine::replaceFile(options.output / fmt::format("{}.png", size), drawnAsPng(*svg, size)) &&
                          written;
            }
            return written;
        }
    }
    fail("no sheet has {}", options.icon);
}

} // namespace
} // namespace bake

int main(int argc, char** argv) {
    bake::Options options;
    CLI::App app{"Bakes Brindlewick's pictures and sounds"};
    app.add_option("sources", options.sources, "The folder that holds art, sound, particles and data")->required();
    app.add_option("output", options.output, "The folder to fill")->required();
    app.add_option("--sound-font", options.soundFont, "General MIDI instruments");
    app.add_option("--copy", options.copies, "A further file, and its name in the output");
    app.add_option("--icon", options.icon, "Instead, draw this picture alone as the desktop's icon");
    app.add_option("--icon-sizes", options.iconSizes, "The sizes of the icon, in pixels");
    CLI11_PARSE(app, argc, argv);
    try {
        if (!options.icon.empty()) {
            return bake::drawIcon(options) ? 0 : 1;
        }
        return bake::bakeAll(options) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
