#pragma once

#include "engine/render/view.h"

namespace tf {

/// Where the unit square lands in the frame, in pixels.
struct Placement {
    Vec2 origin;
    Vec2 right;
    Vec2 up;

    static Placement of(const Rect& area) { return {area.min, {area.size().x, 0}, {0, area.size().y}}; }
    /// That of an object's own x-y plane.
    static Placement of(const Pose& pose, const View& view) {
        const Vec3 scale = pose.scale * view.pixelsPerUnit;
        return {view.toScreen(pose.position), pose.rotation * axis::right * scale.x,
                pose.rotation * axis::up * scale.y};
    }

    Vec2 at(Vec2 point) const { return origin + right * point.x + up * point.y; }
    /// That of a rectangle in the unit square's plane.
    Placement part(const Rect& area) const {
        return {at(area.min), right * area.size().x, up * area.size().y};
    }

    /// Whether its edges run along the frame's, mirrored or not.
    bool upright() const {
        constexpr float tolerance = 0.01f;
        return std::abs(right.y) < tolerance && std::abs(up.x) < tolerance;
    }

    Rect bounds() const {
        const Vec2 centre = at(Vec2(0.5f));
        const Vec2 reach = (glm::abs(right) + glm::abs(up)) * 0.5f;
        return {centre - reach, centre + reach};
    }
};

} // namespace tf
