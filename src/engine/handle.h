#pragma once

#include <memory>

namespace engine {

template <auto Free>
struct FreeWith {
    void operator()(auto* resource) const { Free(resource); }
};

/// Owns a resource of a C library and hands it to `Free` when done.
template <class T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

} // namespace engine
