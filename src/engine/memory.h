#pragma once

namespace engine {

/// Every scene brings pictures of several mebibytes and takes them away again. Left to itself the allocator keeps what
/// they free, scattered in its heap and in a pool for each thread that ever decoded one, so a day would end with the
/// memory of all its scenes. This has big blocks mapped on their own, to be given back the moment they are freed.
void keepMemoryLean();

/// Hands back to the system what freed pictures leave behind in the allocator's pools.
void returnFreedMemory();

} // namespace engine
