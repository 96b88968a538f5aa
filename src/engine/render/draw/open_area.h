#pragma once

#include "engine/core/math.h"

#include <span>
#include <vector>

namespace tf {

/// The whole pixels of the frame that the opaque `pieces` together leave open, less bands along its edges:
/// first the rows that they hide from one side to the other, then the columns of what is left. Pieces that
/// share an edge hide the pixels along it between them, as the triangles that fill them share it too.
/// `scratch` spares an allocation in every frame.
Rect openArea(std::span<const Rect> pieces, const Rect& frame, std::vector<Rect>& scratch);

} // namespace tf
