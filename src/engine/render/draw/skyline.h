#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace tf {

/// Packs rectangles into a square by dropping each where it comes to rest lowest.
class Skyline final {
public:
    explicit Skyline(int side);

    /// The corner of a free place of that size, if there is one.
    std::optional<glm::ivec2> reserve(glm::ivec2 size);

private:
    int side_;
    std::vector<int> columnHeights_;
};

} // namespace tf
