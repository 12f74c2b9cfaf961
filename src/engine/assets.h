#pragma once

#include "engine/memory.h"
#include "engine/texture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace engine {

/// The game's files, by name, and the cache of its textures. What is missing or broken never stops the game: it comes
/// back empty and is noted in `missed`.
class Assets {
public:
    explicit Assets(std::filesystem::path folder) : folder_(std::move(folder)) {}
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;
    /// A picture may still be decoding ahead, and reading its file from here.
    ~Assets() { textures_.clear(); }

    /// Where the file is, if it exists and is of a sensible size. An absolute path stands for itself.
    std::optional<std::filesystem::path> locate(std::string_view name);
    /// All of the file, or its first `most` bytes.
    std::optional<std::string> read(std::string_view name, std::size_t most = SIZE_MAX);
    std::optional<Image> image(std::string_view name);
    std::shared_ptr<Texture> texture(std::string_view name);

    /// Empties the cache. Nodes keep the textures that they show.
    void forgetTextures() { textures_.clear(); }
    /// Drops from the cache what no node holds.
    void forgetUnusedTextures() {
        std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
        returnFreedMemory();
    }

    void noteMissed(std::string_view name);
    const std::set<std::string>& missed() const { return missed_; }

private:
    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::set<std::string> missed_;
    std::mutex missing_; ///< Pictures are decoded side by side, and may turn out damaged on any thread.
};

} // namespace engine
