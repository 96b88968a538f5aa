#pragma once

#include <LinearMath/btVector3.h>

#include <optional>
#include <span>

namespace tf {

/// Where a ray enters a prism.
struct PrismEntry {
    /// Of the way from the ray's start to its end.
    btScalar fraction;
    /// In the prism's frame, of unit length.
    btVector3 normal;
};

/// A ray that runs across a prism, parallel to its cross-section, enters the cross-section rounded by the
/// margin. Bullet finds that point by searching step by step; worked out directly it costs a fraction of
/// that. `corners` go round a convex outline in the prism's frame, in either direction. Nothing when the ray
/// misses, starts inside, or does not run across the prism; the caller then asks Bullet.
std::optional<PrismEntry> enterPrism(std::span<const btVector3> corners, btScalar halfDepth, btScalar margin,
                                     const btVector3& from, const btVector3& to);

/// Whether `enterPrism` can answer for that ray: it runs parallel to the cross-section and within the depth.
bool acrossPrism(btScalar halfDepth, const btVector3& from, const btVector3& to);

} // namespace tf
