#pragma once

#include "engine/core/math.h"

namespace tf {

/// Where a widget goes within its parent: the values of its RectTransform. Canvas units, y up.
struct Place {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset{0, 0};
    Vec2 size{0, 0};

    /// Smaller by that much on each side.
    Place inset(float left, float top, float right, float bottom) const;
    Place inset(float margin) const { return inset(margin, margin, margin, margin); }
    /// The part between two shares of its width, with a gap towards each neighbour.
    Place part(float from, float to) const;
    /// One of `count` equal columns.
    Place column(int index, int count) const;
};

namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace anchor

/// The whole parent.
inline constexpr Place whole{};
/// A box whose own `point` lies `offset` from the same point of the parent.
Place at(Vec2 point, Vec2 offset, Vec2 size);
/// Like `at` on the screen, but measured from the edges of the middle part that is as wide as the layout:
/// a screen wider than that adds room at both sides, as it does around the pages, and the menu stays
/// together.
Place onStage(Vec2 point, Vec2 offset, Vec2 size);
/// Full-width strips, measured from the parent's top or bottom edge.
Place fromTop(float distance, float height);
Place fromBottom(float distance, float height);

/// Hands out full-width rows from the top down, a gap apart.
class Rows final {
public:
    /// Of a control's height.
    Place next();
    Place next(float height);
    /// All that is left, but for `keep` at the bottom.
    Place rest(float keep = 0) const;

private:
    float top_ = 0;
};

} // namespace tf
