#include "engine/physics/bullet/round_ray.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

/// The first root in [0, 1] of |offset + t * along|^2 = radius^2, where the ray comes in from outside.
std::optional<btScalar> firstEntry(btScalar a, btScalar b, btScalar c) {
    const btScalar discriminant = b * b - a * c;
    if (a <= 0.0 || discriminant < 0.0) return std::nullopt;
    const btScalar t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0.0 || t > 1.0) return std::nullopt;
    return t;
}

/// The vector with its component along the axis left out.
btVector3 across(const btVector3& vector, int axis) {
    btVector3 result = vector;
    result[axis] = 0.0;
    return result;
}

} // namespace

std::optional<RoundEntry> enterCapsule(int axis, btScalar halfLength, btScalar radius, const btVector3& from,
                                       const btVector3& to) {
    btVector3 nearestOnAxis(0.0, 0.0, 0.0);
    nearestOnAxis[axis] = std::clamp(from[axis], -halfLength, halfLength);
    if ((from - nearestOnAxis).length2() <= radius * radius) return std::nullopt;

    // The capsule is a cylinder with a ball at each end; the ray enters it where it first enters one of them.
    const btVector3 along = to - from;
    std::optional<RoundEntry> first;
    const auto consider = [&](std::optional<btScalar> t, const btVector3& centreOf) {
        if (!t || (first && *t >= first->fraction)) return;
        first = RoundEntry{*t, (from + along * *t - centreOf) / radius};
    };
    const btVector3 side = across(from, axis);
    const btVector3 sideAlong = across(along, axis);
    if (const auto t =
            firstEntry(sideAlong.length2(), side.dot(sideAlong), side.length2() - radius * radius)) {
        const btScalar reached = from[axis] + along[axis] * *t;
        btVector3 onAxis(0.0, 0.0, 0.0);
        onAxis[axis] = reached;
        if (std::abs(reached) <= halfLength) consider(t, onAxis);
    }
    for (const btScalar end : {-halfLength, halfLength}) {
        btVector3 centre(0.0, 0.0, 0.0);
        centre[axis] = end;
        const btVector3 offset = from - centre;
        consider(firstEntry(along.length2(), offset.dot(along), offset.length2() - radius * radius), centre);
    }
    return first;
}

} // namespace tf
