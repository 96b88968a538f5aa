/*
 * Recycles generation counters, raising a counter on release so that handles which stored the old
 * value read empty even after reuse.
 */
#include "engine/scene/ref.h"

namespace tf {

void throwEmptyHandle() {
    throw MissingReference("used an empty handle");
}

std::uint32_t* Generations::acquire() {
    if (free_.empty()) return &counters_.emplace_back(0u);
    std::uint32_t* counter = free_.back();
    free_.pop_back();
    return counter;
}

void Generations::release(std::uint32_t* counter) {
    ++*counter;
    free_.push_back(counter);
}

} // namespace tf
