#pragma once

#include <vector>

namespace engine {

/// Uniform from `lowest` to `highest`, both included, from the director's shared generator.
int randomInt(int lowest, int highest);

/// The `count` numbers from `first` on, shuffled by a fresh minimal-standard generator seeded from the wall clock.
std::vector<int> shuffledNumbers(int count, int first = 0);

} // namespace engine
