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

/// Tiles the part of a polygon within the strip.
Mesh fillMesh(const Polygon& polygon, Strip strip, const Tile& tile);

/// Lays a trim along the part of a clockwise outline within the strip. The meshes of neighbouring strips join
/// up.
Mesh trimMesh(const Polygon& outline, Strip strip, const Trim& trim, const Thickness& thickness);

/// Runs a trim along the top of an area, and fills the rest with the colour of its lower edge.
Mesh liquidMesh(const Rect& area, const Trim& surface);

} // namespace tf
