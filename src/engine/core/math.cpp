/*
 * Converts between angles in degrees, directions and quaternions, and undoes poses, with a guard
 * against dividing by a length or scale near zero.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace tf {
namespace {

constexpr float tiny = 1e-6f;

Vec3 unscale(Vec3 vector, Vec3 scale) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(scale[i]) > tiny) vector[i] /= scale[i];
    return vector;
}

} // namespace

Vec3 normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > tiny ? vector / length : Vec3{};
}

float signedAngle(float angle) {
    // Takes off the nearest whole number of turns, so 270 becomes -90.
    return std::remainder(angle, 360.0f);
}

float angleOf(Vec2 direction) {
    return degrees(std::atan2(direction.y, direction.x));
}

Vec2 directionAt(float angle) {
    return {std::cos(radians(angle)), std::sin(radians(angle))};
}

Quat rotationZ(float angle) {
    return glm::angleAxis(radians(angle), axis::forward);
}

Quat fromEuler(Vec3 angles) {
    // The rightmost factor turns first.
    return glm::angleAxis(radians(angles.y), axis::up) * glm::angleAxis(radians(angles.x), axis::right) *
           rotationZ(angles.z);
}

float eulerZ(const Quat& q) {
    // For angles from fromEuler these are the cosine and sine of z, each times the cosine of x; y
    // drops out.
    const float angle = angleOf({1.0f - 2.0f * (q.x * q.x + q.z * q.z), 2.0f * (q.x * q.y + q.w * q.z)});
    // Adds a turn first because fmod keeps the sign: -90 becomes 270.
    return std::fmod(angle + 360.0f, 360.0f);
}

Quat lookAlong(Vec3 direction) {
    const Vec3 unit = normalized(direction);
    return unit == Vec3{} ? noRotation : Quat(axis::forward, unit);
}

Vec3 Pose::unapply(Vec3 point) const {
    // Undoes the steps of apply in reverse order. The conjugate is the inverse only for a rotation
    // of unit length.
    return unscale(glm::conjugate(rotation) * (point - position), scale);
}

Pose Pose::relativeTo(const Pose& parent) const {
    return {parent.unapply(position), glm::conjugate(parent.rotation) * rotation,
            unscale(scale, parent.scale)};
}

} // namespace tf
