/*
 * Move-only ownership of one OpenGL name, where zero means that nothing is owned and the release
 * function is not called.
 */
#pragma once

#include <utility>

namespace engine {

/// Owns the name of an OpenGL object.
class GlObject {
public:
    using Release = void (*)(unsigned name);

    GlObject() = default;
    GlObject(unsigned name, Release release) : name_(name), release_(release) {}
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)), release_(other.release_) {}
    // Swapping hands the old name to `other`, whose destructor releases it, and makes
    // self-assignment harmless.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name_, other.name_);
        std::swap(release_, other.release_);
        return *this;
    }
    ~GlObject() {
        if (name_ != 0) {
            release_(name_);
        }
    }

    unsigned name() const { return name_; }
    explicit operator bool() const { return name_ != 0; }

private:
    unsigned name_ = 0;
    Release release_ = nullptr;
};

} // namespace engine
