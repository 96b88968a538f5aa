#pragma once

#include "engine/core/math.h"

#include <vector>

namespace tf {

/// A closed outline that does not cross itself.
using Polygon = std::vector<Vec2>;

struct Segment {
    Vec2 from;
    Vec2 to;

    Vec2 at(float share) const { return from + (to - from) * share; }
    float length() const { return glm::distance(from, to); }
    /// The height of its line at `x`.
    float heightAt(float x) const { return at((x - from.x) / (to.x - from.x)).y; }
    /// The unit normal that points out of a clockwise polygon.
    Vec2 outward() const { return glm::normalize(Vec2{from.y - to.y, to.x - from.x}); }
    float distanceTo(Vec2 point) const;
};

/// Clockwise.
Polygon rectangle(const Rect& area);
Polygon clockwise(Polygon polygon);
Polygon shifted(Polygon polygon, Vec2 by);
/// Replaces each corner by a curve that starts up to `reach` before it.
Polygon rounded(const Polygon& polygon, float reach);
/// The part of a convex polygon on the side of a line that `outward` points away from.
Polygon clipped(const Polygon& convex, Vec2 onLine, Vec2 outward);
Polygon clipped(Polygon convex, const Rect& area);

std::vector<Segment> edgesOf(const Polygon& polygon);
/// The edges that the vertical line at `x` crosses, lowest first: undersides and tops in turn.
std::vector<Segment> edgesCrossing(const Polygon& polygon, float x);
Rect boundsOf(const Polygon& polygon);
float areaOf(const Polygon& polygon);
bool encloses(const Polygon& polygon, Vec2 point);
bool crossesItself(const Polygon& polygon);

} // namespace tf
