/*
 * Gives a test its own folder under the system's temporary directory for as long as the object
 * lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace game {

/// An empty folder that is removed with all its contents afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "brindlewick-test-XXXXXX";
        // mkdtemp replaces the trailing X's in place, so the name is complete only after this
        // call.
        if (!::mkdtemp(name.data())) {
            throw std::runtime_error{"cannot make a scratch folder"};
        }
        path_ = name;
    }
    // A copy would remove the folder while the other object still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code remove_all reports failure without a filesystem exception, which must
        // not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace game
