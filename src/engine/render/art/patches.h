#pragma once

#include "engine/core/math.h"

#include <vector>

namespace tf {

class Bitmap;

/// A part of a picture, where (0, 0) is the picture's bottom left corner and (1, 1) its top right.
struct Patch {
    Rect area;
    bool opaque = false;
};

/// Covers all that is visible in a bitmap with a few rectangles, the opaque ones first and largest first.
/// Drawing those in place of the whole spares the empty areas, and the blending of the opaque ones.
std::vector<Patch> findPatches(const Bitmap& bitmap);

} // namespace tf
