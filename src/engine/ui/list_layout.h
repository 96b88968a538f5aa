#pragma once

#include "engine/ui/layout.h"

namespace tf {

/// Stacks the children at full width. Each keeps its height, except that a wrapping text gets what it needs.
class ListLayout final : public Layout {
private:
    float place(std::span<RectTransform* const> children, float width) override;
};

} // namespace tf
