/*
 * Converts vectors, rotations and places between the engine's math types and Bullet's.
 */
#pragma once

#include "engine/core/math.h"

#include <LinearMath/btTransform.h>

namespace tf {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform toBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w).normalized(), toBullet(position));
}

inline Vec3 fromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}

inline Quat fromBullet(const btQuaternion& q) {
    // The engine's quaternion takes w first, while Bullet's constructor takes it last.
    return {static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()),
            static_cast<float>(q.z())};
}

} // namespace tf
