#pragma once

#include "content/world/polygon.h"

namespace tf {

/// A range along x.
struct Strip {
    float left;
    float right;

    float middle() const { return (left + right) / 2; }
    bool holds(float x) const { return x >= left && x < right; }
};

/// Cuts the part of a polygon within the strip into upright trapezoids that meet without overlapping. For
/// drawing.
std::vector<Polygon> trapezoidsOf(const Polygon& polygon, Strip strip);

/// Fills the part of a clockwise polygon within the strip with convex shapes that overlap each other, and
/// reach a little beyond the strip. For colliding: shapes that merely meet would wedge a hard-landing limb in
/// their seam.
std::vector<Polygon> convexCoverOf(const Polygon& polygon, Strip strip);

} // namespace tf
