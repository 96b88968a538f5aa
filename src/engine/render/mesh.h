#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <vector>

namespace tf {

struct Mesh {
    std::vector<Vec3> vertices;
    /// Three indices into `vertices` for each.
    std::vector<int> triangles;
    /// For each vertex its place in the picture, from (0, 0) at the bottom left to (1, 1). Pictures do not
    /// repeat.
    std::vector<Vec2> uv;
    /// A tint for each vertex, or none at all.
    std::vector<Color> colors;
};

} // namespace tf
