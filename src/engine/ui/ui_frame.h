#pragma once

#include "engine/core/math.h"

namespace tf {

/// Where a widget lies on the screen.
struct UiFrame {
    /// In pixels from the bottom left corner, y up.
    Rect area;
    /// Pixels per unit of the widget's own layout.
    Vec2 scale{1, 1};

    /// In the widget's own units.
    Vec2 size() const { return (area.max - area.min) / scale; }
    bool collapsed() const { return scale.x <= 0 || scale.y <= 0; }
};

} // namespace tf
