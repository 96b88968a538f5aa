#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tf {

/// Answers to whether two entries of the broad phase may collide, by the entries' ids. The broad phase asks
/// again for every pair of boxes that overlap, in every substep, and working it out goes through both bodies
/// and all their colliders. An entry's id is never given again, and whatever an answer rests on (layers,
/// ignored colliders, whether a body moves) changes only when its body is built again with a new entry, so an
/// answer holds while both entries live. Answers for entries that are gone are dropped all at once, when the
/// table fills.
class PairVerdicts final {
public:
    std::optional<bool> find(int first, int second) const;
    void remember(int first, int second, bool collide);
    void forget();

private:
    static std::uint64_t keyOf(int first, int second);
    std::size_t slotOf(std::uint64_t key) const;

    /// Each slot holds a key and its answer in the lowest bit, or zero.
    std::vector<std::uint64_t> slots_;
    std::size_t used_ = 0;
};

} // namespace tf
