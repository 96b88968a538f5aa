#pragma once

#include <limits>

namespace tf {

/// Whether a number read from a file can be narrowed to `Number` without overflow.
template <class Number>
constexpr bool fits(double value) {
    return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
}

} // namespace tf
