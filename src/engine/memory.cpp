#include "engine/memory.h"

#include <cstdlib> // which tells whether this is the GNU C library
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

/// A screen-sized picture is five mebibytes; this is a quarter of one of the smallest.
constexpr int kMappedOnTheirOwnFrom = 256 * 1024;

} // namespace

void keepMemoryLean() {
#ifdef __GLIBC__
    ::mallopt(M_MMAP_THRESHOLD, kMappedOnTheirOwnFrom);
#endif
}

void returnFreedMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

} // namespace engine
