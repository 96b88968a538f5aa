#include "engine/physics/bullet/pair_verdicts.h"

#include <algorithm>
#include <bit>

namespace tf {
namespace {

/// Room for the answers of a few thousand bodies close together, small enough to stay in the cache.
constexpr int slotBits = 15;
constexpr std::size_t slotCount = std::size_t{1} << slotBits;
/// An open table slows down as it fills.
constexpr std::size_t mostUsed = slotCount / 2;

} // namespace

// Entries' ids start at 1, so no key is zero.
std::uint64_t PairVerdicts::keyOf(int first, int second) {
    const auto low = static_cast<std::uint64_t>(std::min(first, second));
    const auto high = static_cast<std::uint64_t>(std::max(first, second));
    return (low << 32 | high) << 1;
}

std::size_t PairVerdicts::slotOf(std::uint64_t key) const {
    constexpr std::uint64_t spread = 0x9E3779B97F4A7C15u;
    return static_cast<std::size_t>((key * spread) >> (64 - slotBits));
}

std::optional<bool> PairVerdicts::find(int first, int second) const {
    if (slots_.empty()) return std::nullopt;
    const std::uint64_t key = keyOf(first, second);
    for (std::size_t slot = slotOf(key);; slot = (slot + 1) % slotCount) {
        const std::uint64_t held = slots_[slot];
        if (held == 0) return std::nullopt;
        if ((held & ~std::uint64_t{1}) == key) return (held & 1u) != 0;
    }
}

void PairVerdicts::remember(int first, int second, bool collide) {
    if (used_ >= mostUsed) forget();
    if (slots_.empty()) slots_.resize(slotCount);
    const std::uint64_t key = keyOf(first, second);
    std::size_t slot = slotOf(key);
    while (slots_[slot] != 0) slot = (slot + 1) % slotCount;
    slots_[slot] = key | (collide ? 1u : 0u);
    ++used_;
}

void PairVerdicts::forget() {
    std::ranges::fill(slots_, 0);
    used_ = 0;
}

} // namespace tf
