/*
 * Breaks the part of a polygon within a vertical strip into convex shapes, in two ways. Trapezoids
 * come from cutting the strip at each corner and lie side by side. The cover instead grows larger
 * shapes, which may overlap, around seed points, and uses the trapezoids' centres as its last
 * seeds.
 */
#include "content/world/convex_parts.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

// How far a cover's shapes may reach past the strip on either side.
constexpr float spanOverlap = 2.5f;
constexpr float seedSpacing = 2;
/// The cover may stay this far below the outline, which spares it a shape for every edge of a hollow curve.
constexpr float seedDepth = 0.25f;
// Corners that share an x, or nearly so, would give slabs without width; those are skipped.
constexpr float sliver = 0.001f;

// Narrows the edge, as a range from 0 to 1, to what lies inside every side. Distances are positive
// outside: 3 at the start and -1 at the end means it enters at 3 / 4 = 0.75. The graze makes an
// edge that merely touches or runs along a side count as outside.
bool cutsInto(const Segment& edge, const Polygon& convex) {
    constexpr float graze = 0.02f;
    float enter = 0;
    float leave = 1;
    for (const Segment& side : edgesOf(convex)) {
        const float from = glm::dot(edge.from - side.from, side.outward()) + graze;
        const float to = glm::dot(edge.to - side.from, side.outward()) + graze;
        // Also keeps the divisions below from dividing by zero, since the two distances now differ
        // in sign.
        if (from >= 0 && to >= 0) return false;
        if (from > 0) enter = std::max(enter, from / (from - to));
        if (to > 0) leave = std::min(leave, from / (from - to));
    }
    return enter < leave;
}

/// Whittles the room down, nearest edge first, until no edge runs through it.
Polygon convexAround(Vec2 seed, std::vector<Segment> edges, const Rect& room) {
    std::ranges::stable_sort(edges, {}, [seed](const Segment& edge) { return edge.distanceTo(seed); });
    Polygon convex = rectangle(room);
    for (const Segment& edge : edges) {
        // Cuts by nearer edges often leave farther ones outside already, and skipping those keeps
        // the shape large.
        if (!cutsInto(edge, convex)) continue;
        const bool seedIsBehind = glm::dot(seed - edge.from, edge.outward()) <= 0;
        convex = clipped(convex, edge.from, seedIsBehind ? edge.outward() : -edge.outward());
    }
    return convex;
}

/// Points just under the outline, the longest edges first since they grow the largest shapes; then inner
/// points.
std::vector<Vec2> seedsOf(const Polygon& polygon, Strip strip) {
    std::vector<Segment> edges = edgesOf(polygon);
    std::ranges::stable_sort(edges, std::greater{}, &Segment::length);
    std::vector<Vec2> seeds;
    for (const Segment& edge : edges) {
        // An edge 5 long gets 3 seeds, at 1/6, 1/2 and 5/6 of its length.
        const float count = std::ceil(edge.length() / seedSpacing);
        for (float i = 0.5f; i < count; ++i) seeds.push_back(edge.at(i / count) - edge.outward() * seedDepth);
    }
    for (const Polygon& trapezoid : trapezoidsOf(polygon, strip))
        seeds.push_back((trapezoid[0] + trapezoid[1] + trapezoid[2] + trapezoid[3]) / 4.0f);
    // The seeds were taken along the whole outline, and in a thin part one may have come out on
    // the far side.
    std::erase_if(seeds, [&](Vec2 seed) { return !strip.holds(seed.x) || !encloses(polygon, seed); });
    return seeds;
}

} // namespace

// With a cut at every corner, no edge starts or ends inside a slab, so the edges found at its
// middle span it fully. Each pair from the bottom up bounds one solid: four edges give two
// trapezoids with a hollow between them.
std::vector<Polygon> trapezoidsOf(const Polygon& polygon, Strip strip) {
    std::vector<float> cuts{strip.left, strip.right};
    for (const Vec2 point : polygon)
        if (strip.holds(point.x)) cuts.push_back(point.x);
    std::ranges::sort(cuts);

    std::vector<Polygon> trapezoids;
    for (std::size_t cut = 1; cut < cuts.size(); ++cut) {
        const Strip slab{cuts[cut - 1], cuts[cut]};
        if (slab.right - slab.left < sliver) continue;
        const std::vector<Segment> edges = edgesCrossing(polygon, slab.middle());
        const auto on = [&](std::size_t edge, float x) { return Vec2{x, edges[edge].heightAt(x)}; };
        for (std::size_t top = 1; top < edges.size(); top += 2)
            trapezoids.push_back(
                {on(top, slab.left), on(top, slab.right), on(top - 1, slab.right), on(top - 1, slab.left)});
    }
    return trapezoids;
}

std::vector<Polygon> convexCoverOf(const Polygon& polygon, Strip strip) {
    const Rect bounds = boundsOf(polygon);
    const Rect room{{strip.left - spanOverlap, bounds.min.y}, {strip.right + spanOverlap, bounds.max.y}};
    std::vector<Polygon> cover;
    // A seed that an earlier shape already holds adds nothing, so the order of the seeds decides
    // how few shapes are needed.
    for (const Vec2 seed : seedsOf(polygon, strip)) {
        const auto holdsSeed = [seed](const Polygon& convex) { return encloses(convex, seed); };
        if (std::ranges::none_of(cover, holdsSeed))
            cover.push_back(convexAround(seed, edgesOf(polygon), room));
    }
    return cover;
}

} // namespace tf
