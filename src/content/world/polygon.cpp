/*
 * Builds, cuts and queries outlines in the plane. Most of it starts from edgesOf, which turns a
 * list of corners into a closed ring of segments. Outward normals hold only for clockwise outlines
 * with y pointing up, and clockwise() brings other input into that order. Functions that make new
 * corners end with withoutRepeats, because an edge without length has no normal.
 */
#include "content/world/polygon.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

constexpr float degreesPerCurveEdge = 13;
/// Points closer than this count as one.
constexpr float samePoint = 0.01f;

// The cross product: positive when b lies anticlockwise of a, zero when they are parallel.
float turn(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive when the polygon runs anticlockwise.
float signedArea(const Polygon& polygon) {
    float twice = 0;
    // Sums the doubled triangles between the origin and each edge. A unit square listed clockwise
    // gives -2, and so an area of -1.
    for (const Segment& edge : edgesOf(polygon)) twice += turn(edge.from, edge.to);
    return twice / 2;
}

Polygon withoutRepeats(Polygon polygon) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < samePoint; };
    polygon.erase(std::unique(polygon.begin(), polygon.end(), same), polygon.end());
    // The pass above compares neighbours in the list only, so the closing pair of last and first
    // needs its own check.
    if (polygon.size() > 1 && same(polygon.front(), polygon.back())) polygon.pop_back();
    return polygon;
}

void appendCurve(Polygon& curve, const Segment& before, const Segment& after, float reach) {
    // Taking at most half of each edge keeps the curves of neighbouring corners from overlapping
    // on a short edge.
    const Segment in{before.at(std::max(1 - reach / before.length(), 0.5f)), before.to};
    const Segment out{after.from, after.at(std::min(reach / after.length(), 0.5f))};
    // Rounding can push the dot product of two unit normals just past 1, where acos would give
    // NaN.
    const float bend = std::acos(std::clamp(glm::dot(before.outward(), after.outward()), -1.0f, 1.0f));
    // A right angle takes ceil(90 / 13) = 7 steps. A straight corner would take none, so the
    // minimum of one also prevents a division by zero below.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::degrees(bend) / degreesPerCurveEdge)));
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        // Blending between points that themselves move along both edges gives a quadratic Bézier
        // curve, which leaves and meets the edges without a kink.
        curve.push_back(Segment{in.at(share), out.at(share)}.at(share));
    }
}

bool straddles(const Segment& line, const Segment& other) {
    const Vec2 along = line.to - line.from;
    // An end that lies on the line makes the product zero and does not count, so edges that merely
    // share a corner are not taken as crossing.
    return turn(along, other.from - line.from) * turn(along, other.to - line.from) < 0;
}

} // namespace

float Segment::distanceTo(Vec2 point) const {
    const Vec2 along = to - from;
    const float share = glm::dot(point - from, along) / glm::dot(along, along);
    return glm::distance(point, at(std::clamp(share, 0.0f, 1.0f)));
}

Polygon rectangle(const Rect& area) {
    return {{area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}, area.min};
}

Polygon clockwise(Polygon polygon) {
    if (signedArea(polygon) > 0) std::ranges::reverse(polygon);
    return withoutRepeats(std::move(polygon));
}

Polygon shifted(Polygon polygon, Vec2 by) {
    for (Vec2& point : polygon) point += by;
    return polygon;
}

Polygon rounded(const Polygon& polygon, float reach) {
    const std::vector<Segment> edges = edgesOf(polygon);
    Polygon curve;
    for (std::size_t i = 0; i < edges.size(); ++i)
        appendCurve(curve, edges[i], edges[(i + 1) % edges.size()], reach);
    // Where an edge is shorter than twice the reach, one curve ends at its middle and the next
    // begins there, which leaves a double point.
    return withoutRepeats(std::move(curve));
}

Polygon clipped(const Polygon& convex, Vec2 onLine, Vec2 outward) {
    Polygon kept;
    for (const Segment& edge : edgesOf(convex)) {
        const float from = glm::dot(edge.from - onLine, outward);
        const float to = glm::dot(edge.to - onLine, outward);
        if (from <= 0) kept.push_back(edge.from);
        // The two signed distances give the share of the edge before the line: from -2 to 6 it is
        // 0.25. A corner right on the line has distance 0 and is kept above, not added again here.
        if (from * to < 0) kept.push_back(edge.at(from / (from - to)));
    }
    return withoutRepeats(std::move(kept));
}

Polygon clipped(Polygon convex, const Rect& area) {
    // Once a side has cut everything away, the remaining sides pass the empty polygon through.
    for (const Segment& side : edgesOf(rectangle(area))) convex = clipped(convex, side.from, side.outward());
    return convex;
}

std::vector<Segment> edgesOf(const Polygon& polygon) {
    std::vector<Segment> edges;
    edges.reserve(polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i)
        edges.push_back({polygon[i], polygon[(i + 1) % polygon.size()]});
    return edges;
}

std::vector<Segment> edgesCrossing(const Polygon& polygon, float x) {
    std::vector<Segment> edges = edgesOf(polygon);
    // Counting x itself as left makes an outline that passes through a corner at x cross once, not
    // twice. It also drops upright edges, for which heightAt would divide by zero.
    std::erase_if(edges, [x](const Segment& edge) { return (edge.from.x <= x) == (edge.to.x <= x); });
    std::ranges::sort(edges, {}, [x](const Segment& edge) { return edge.heightAt(x); });
    return edges;
}

Rect boundsOf(const Polygon& polygon) {
    // Needs at least one point.
    Rect bounds{polygon.front(), polygon.front()};
    for (const Vec2 point : polygon) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

float areaOf(const Polygon& polygon) {
    return std::abs(signedArea(polygon));
}

bool encloses(const Polygon& polygon, Vec2 point) {
    const auto isBelow = [point](const Segment& edge) { return edge.heightAt(point.x) < point.y; };
    // An odd number of edges below means inside. In a square from 0 to 10, height 5 has one below
    // it and height 12 has two. A point on the top edge counts as inside, one on the bottom edge
    // as outside.
    return std::ranges::count_if(edgesCrossing(polygon, point.x), isBelow) % 2 == 1;
}

bool crossesItself(const Polygon& polygon) {
    const std::vector<Segment> edges = edgesOf(polygon);
    for (const Segment& a : edges)
        for (const Segment& b : edges)
            if (straddles(a, b) && straddles(b, a)) return true;
    return false;
}

} // namespace tf
