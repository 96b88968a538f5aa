#pragma once

#include "engine/core/color.h"

#include <cstdint>
#include <iterator>

namespace tf {

/// A span of real numbers, both ends included.
struct Span {
    float min = 0.0f;
    float max = 0.0f;
};

/// A small seeded generator that gives the same numbers with every compiler and library.
class Random final {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `min` up to, but not including, `limit`. An empty range gives `min`.
    int range(int min, int limit);
    float range(float min, float max);
    float within(Span span) { return range(span.min, span.max); }
    bool oneIn(int chances) { return range(0, chances) == 0; }
    /// An opaque colour of any hue.
    Color color(Span saturation, Span value);

    /// Any element of a container that is not empty.
    template <class Container>
    auto& pick(Container& choices) {
        return choices[range(0, static_cast<int>(std::size(choices)))];
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

} // namespace tf
