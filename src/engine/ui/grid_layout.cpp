/*
 * Fills rows of equal cells from the left and returns the height they take.
 */
#include "engine/ui/grid_layout.h"

namespace tf {

float GridLayout::place(std::span<RectTransform* const> children, float width) {
    const int count = static_cast<int>(children.size());
    const Vec2 step = cellSize + spacing;
    // The last column needs no spacing after it, so one is added to the width: 100-wide cells
    // spaced by 10 fit three times into 320, as 330 / 110.
    const int columns = std::max(1, static_cast<int>((width + spacing) / step.x));
    const float left = (width + spacing - static_cast<float>(columns) * step.x) / 2;
    for (int i = 0; i < count; ++i)
        put(*children[reversed ? count - 1 - i : i], Vec2(left, 0) + Vec2(i % columns, i / columns) * step,
            cellSize);

    const int rows = (count + columns - 1) / columns;
    return static_cast<float>(rows) * step.y - spacing;
}

} // namespace tf
