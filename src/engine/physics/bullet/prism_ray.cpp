/*
 * Works out by direct formulas where a ray in the x-y plane first meets a convex outline grown
 * outward by a margin. The grown outline is taken apart into a band along each edge and a disc
 * round each corner, and enterPrism keeps the smallest fraction among them with its normal. Before
 * that it settles which way the corners run and turns away rays that start inside.
 */
#include "engine/physics/bullet/prism_ray.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

/// Below this a ray counts as running parallel to the cross-section.
constexpr btScalar flatness = 1e-9;

btScalar cross(const btVector3& a, const btVector3& b) {
    return a.x() * b.y() - a.y() * b.x();
}

// The corners given to enterPrism need a z of zero too, since lengths and dot products take in all
// three components.
btVector3 flat(const btVector3& point) {
    return {point.x(), point.y(), 0.0};
}

/// The first entry of the ray `from + t * along`, t in [0, 1], into a disc.
std::optional<btScalar> enterDisc(const btVector3& centre, btScalar radius, const btVector3& from,
                                  const btVector3& along) {
    const btVector3 offset = from - centre;
    const btScalar a = along.length2();
    const btScalar b = offset.dot(along);
    const btScalar c = offset.length2() - radius * radius;
    const btScalar discriminant = b * b - a * c;
    if (a <= 0.0 || discriminant < 0.0) return std::nullopt;
    // The smaller root is the way in. With radius 1 about the origin, from (-3, 0) and along (4,
    // 0), a = 16, b = -12 and c = 8, so t = (12 - 4) / 16 = 0.5, at x = -1.
    const btScalar t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0.0 || t > 1.0) return std::nullopt;
    return t;
}

/// The first entry into the band that an edge sweeps outward over the margin, through its outer side.
std::optional<btScalar> enterBand(const btVector3& start, const btVector3& end, const btVector3& outward,
                                  btScalar margin, const btVector3& from, const btVector3& along) {
    const btScalar approach = along.dot(outward);
    // A ray along the edge or away from it can't come in here, and the division below needs a
    // nonzero approach.
    if (approach >= 0.0) return std::nullopt;
    const btScalar t = (margin - (from - start).dot(outward)) / approach;
    if (t < 0.0 || t > 1.0) return std::nullopt;
    const btVector3 edge = end - start;
    const btScalar onEdge = (from + along * t - start).dot(edge);
    // onEdge is a distance times the edge's length, hence the squared length as its limit. Past
    // either end the corner discs take over.
    if (onEdge < 0.0 || onEdge > edge.length2()) return std::nullopt;
    return t;
}

/// How far a point lies inside the outline: positive within, the least of its distances to the edges' lines.
btScalar depthInside(std::span<const btVector3> corners, btScalar turn, const btVector3& point) {
    btScalar least = BT_LARGE_FLOAT;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const btVector3& start = corners[i];
        const btVector3 edge = corners[(i + 1) % corners.size()] - start;
        least = std::min(least, turn * cross(edge, point - start) / edge.length());
    }
    return least;
}

btScalar distanceToSegment(const btVector3& start, const btVector3& end, const btVector3& point) {
    const btVector3 edge = end - start;
    const btScalar t = std::clamp((point - start).dot(edge) / edge.length2(), btScalar(0.0), btScalar(1.0));
    return (start + edge * t - point).length();
}

/// Whether a point lies within the outline rounded by the margin.
bool withinRounded(std::span<const btVector3> corners, btScalar turn, btScalar margin,
                   const btVector3& point) {
    if (depthInside(corners, turn, point) >= 0.0) return true;
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (distanceToSegment(corners[i], corners[(i + 1) % corners.size()], point) <= margin) return true;
    return false;
}

} // namespace

bool acrossPrism(btScalar halfDepth, const btVector3& from, const btVector3& to) {
    return std::abs(to.z() - from.z()) <= flatness && std::abs(from.z()) <= halfDepth;
}

std::optional<PrismEntry> enterPrism(std::span<const btVector3> corners, btScalar halfDepth, btScalar margin,
                                     const btVector3& from, const btVector3& to) {
    if (corners.size() < 3 || !acrossPrism(halfDepth, from, to)) return std::nullopt;
    // Twice the signed area, of which only the sign counts: the unit square taken
    // counter-clockwise gives 2, so turn is 1.
    btScalar area = 0.0;
    for (std::size_t i = 0; i < corners.size(); ++i)
        area += cross(corners[i], corners[(i + 1) % corners.size()]);
    const btScalar turn = area > 0.0 ? 1.0 : -1.0;
    const btVector3 start = flat(from);
    const btVector3 along = flat(to) - start;
    // Without this, a ray from within the outline could run into a corner's disc from the inner
    // side and report a hit.
    if (withinRounded(corners, turn, margin, start)) return std::nullopt;

    std::optional<PrismEntry> first;
    const auto consider = [&](std::optional<btScalar> t, const auto& normalAt) {
        if (t && (!first || *t < first->fraction)) first = PrismEntry{*t, normalAt(start + along * *t)};
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const btVector3& corner = corners[i];
        const btVector3& next = corners[(i + 1) % corners.size()];
        const btVector3 edge = next - corner;
        // Counter-clockwise, a bottom edge (1, 0) gives (0, -1), which points out; turn flips it
        // for clockwise corners.
        const btVector3 outward = btVector3(edge.y(), -edge.x(), 0.0).normalized() * turn;
        consider(enterBand(corner, next, outward, margin, start, along),
                 [&](const btVector3&) { return outward; });
        consider(enterDisc(corner, margin, start, along),
                 [&](const btVector3& point) { return (point - corner).normalized(); });
    }
    return first;
}

} // namespace tf
