#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// The saved game: typed values under names, in one readable file. A key that is absent, or holds another type,
/// reads as false, zero or empty.
class UserDefaults {
public:
    using Value = std::variant<bool, int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// A damaged file is kept aside under another name, and the store goes on with the entries that could be read.
    explicit UserDefaults(std::filesystem::path file);

    bool getBool(std::string_view key) const { return get<bool>(key); }
    int getInt(std::string_view key) const { return get<int>(key); }
    float getFloat(std::string_view key) const { return get<float>(key); }
    std::string getString(std::string_view key) const { return get<std::string>(key); }
    /// A float that is not finite could not be read back, so it is not kept: the key keeps its value.
    void set(std::string_view key, Value value);
    const Values& values() const { return values_; }

    /// Replaces the file in one stroke. If that fails, it warns once and the values live on in memory.
    void flush();

private:
    template <class T>
    T get(std::string_view key) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    void keepDamagedFileAside();

    std::filesystem::path file_;
    Values values_;
    bool changed_ = false;
    bool mayWrite_ = true;
    bool warned_ = false;
};

} // namespace engine
