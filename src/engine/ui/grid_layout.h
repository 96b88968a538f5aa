#pragma once

#include "engine/ui/layout.h"

namespace tf {

/// Arranges the children in centred rows of equal cells, as many to a row as fit.
class GridLayout final : public Layout {
public:
    Vec2 cellSize{100, 100};
    /// Starts with the last child.
    bool reversed = false;

private:
    float place(std::span<RectTransform* const> children, float width) override;
};

} // namespace tf
