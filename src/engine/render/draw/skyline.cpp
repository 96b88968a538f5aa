/*
 * Keeps for each strip of columnWidth pixels the height it is filled to, and rests a new rectangle
 * on the highest strip beneath it, wherever that is lowest.
 */
#include "engine/render/draw/skyline.h"

#include <algorithm>

namespace tf {
namespace {

constexpr int columnWidth = 8;

} // namespace

Skyline::Skyline(int side) : side_(side), columnHeights_(side / columnWidth) {}

std::optional<glm::ivec2> Skyline::reserve(glm::ivec2 size) {
    // Rounds up: a width of 20 takes 3 columns, 24 pixels.
    const int span = (size.x + columnWidth - 1) / columnWidth;
    glm::ivec2 best{0, side_};
    for (int column = 0; column + span <= std::ssize(columnHeights_); ++column) {
        const auto first = columnHeights_.begin() + column;
        const int rest = *std::max_element(first, first + span);
        // The strict comparison keeps the leftmost of equal rests.
        if (rest < best.y) best = {column, rest};
    }
    if (best.y + size.y > side_) return std::nullopt;
    std::fill_n(columnHeights_.begin() + best.x, span, best.y + size.y);
    return glm::ivec2{best.x * columnWidth, best.y};
}

} // namespace tf
