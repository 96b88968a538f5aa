/*
 * Draws its numbers from one 64-bit state, so equal states give equal sequences.
 */
#include "engine/core/random.h"

namespace tf {

int Random::range(int min, int limit) {
    if (limit <= min) return min;
    // Counted in 64 bits, since the distance between two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % count));
}

float Random::range(float min, float max) {
    constexpr int mantissaBits = 24;
    // A float holds 24 bits exactly, so the fraction never rounds up to 1.
    const float fraction = static_cast<float>(next() >> (64 - mantissaBits)) / (1 << mantissaBits);
    return min + (max - min) * fraction;
}

Color Random::color(Span saturation, Span value) {
    const float hue = range(0.0f, 1.0f);
    // Arguments have no fixed order of evaluation; separate statements give these calls one.
    const float chosenSaturation = within(saturation);
    return Color::hsv(hue, chosenSaturation, within(value));
}

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15u;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

} // namespace tf
