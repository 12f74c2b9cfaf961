#pragma once

#include "bake/job.h"

namespace bake {

/// A scratch folder in which other programs are run. It is removed afterwards.
class Workshop {
public:
    Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;
    ~Workshop();

    std::string file(std::string_view name) const { return folder_ / name; }
    std::string write(std::string_view name, std::string_view contents) const;
    /// No shell is involved. A failure is reported with what the program printed.
    void run(std::vector<std::string> command) const;

private:
    fs::path folder_;
};

} // namespace bake
