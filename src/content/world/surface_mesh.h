#pragma once

#include "content/world/convex_parts.h"
#include "engine/render/mesh.h"

#include <functional>
#include <string_view>

namespace tf {

/// A picture that repeats in both directions. Sizes are in world units.
struct Tile {
    std::string_view sprite;
    float period;
};

/// A picture that repeats along an edge, reaching `above` out of the shape and `below` into it.
struct Trim {
    std::string_view sprite;
    float above;
    float below;
};

/// How much of its thickness, from 0 to 1, a trim keeps where the outline faces a direction.
using Thickness = std::function<float(Vec2 outward)>;

/// Tiles the part of a polygon within the span. `brightness` is asked for each height.
Mesh fillMesh(const Polygon& polygon, Span span, const Tile& tile,
              const std::function<float(float y)>& brightness);

/// Lays a trim along the part of a clockwise outline within the span. The meshes of neighbouring spans join
/// up.
Mesh trimMesh(const Polygon& outline, Span span, const Trim& trim, const Thickness& thickness);

} // namespace tf
