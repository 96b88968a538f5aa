#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <numbers>

namespace tf {

// The game is played in the x-y plane: x to the right, y up, z away from the camera. Angles are in
// degrees, and a positive angle about z turns counter-clockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr Quat noRotation{1.0f, 0.0f, 0.0f, 0.0f};

namespace axis {
inline constexpr Vec3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 left{-1.0f, 0.0f, 0.0f};
inline constexpr Vec3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 forward{0.0f, 0.0f, 1.0f};
} // namespace axis

constexpr float radians(float angle) {
    return angle * pi / 180.0f;
}
constexpr float degrees(float angle) {
    return angle * 180.0f / pi;
}

/// The same point, or vector, at z = 0.
inline Vec3 flat(Vec2 point) {
    return {point, 0.0f};
}

/// Interpolates with t held to 0..1.
template <class T>
T lerp(const T& from, const T& to, float t) {
    return from + (to - from) * glm::clamp(t, 0.0f, 1.0f);
}

/// The vector at length 1, or zero if it has no direction.
Vec3 normalized(Vec3 vector);
/// The same angle within -180..180.
float signedAngle(float angle);
/// The angle of a direction from +x, within -180..180.
float angleOf(Vec2 direction);
Vec2 directionAt(float angle);

Quat rotationZ(float angle);
/// Turns about z, then x, then y.
Quat fromEuler(Vec3 angles);
/// The z of a rotation's Euler angles, within 0..360.
float eulerZ(const Quat& rotation);
/// Turns the forward axis onto a direction.
Quat lookAlong(Vec3 direction);

struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// Where something is, how it is turned and how large it is.
struct Pose {
    Vec3 position{};
    Quat rotation = noRotation;
    Vec3 scale{1.0f};

    Vec3 apply(Vec3 point) const { return position + rotation * (scale * point); }
    /// The inverse of `apply`. An axis that is scaled to nothing is left unscaled.
    Vec3 unapply(Vec3 point) const;
    Pose operator*(const Pose& child) const {
        return {apply(child.position), rotation * child.rotation, scale * child.scale};
    }
    /// The pose that gives this one when it is placed below `parent`.
    Pose relativeTo(const Pose& parent) const;
};

} // namespace tf
