#pragma once

#include <LinearMath/btVector3.h>

#include <optional>

namespace tf {

/// Where a ray enters a round shape.
struct RoundEntry {
    /// Of the way from the ray's start to its end.
    btScalar fraction;
    /// In the shape's frame, of unit length.
    btVector3 normal;
};

/// A ray against a capsule: every point within `radius` of the segment that runs along `axis` (0 to 2) from
/// minus to plus `halfLength`. A sphere is a capsule of no length. Limbs and heads are such shapes, and rays
/// from the feet cross them all the time; worked out directly they cost far less than Bullet's general
/// search. The ray and the result are in the shape's frame. Nothing when the ray misses or starts inside.
std::optional<RoundEntry> enterCapsule(int axis, btScalar halfLength, btScalar radius, const btVector3& from,
                                       const btVector3& to);

} // namespace tf
