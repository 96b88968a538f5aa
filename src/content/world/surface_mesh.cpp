#include "content/world/surface_mesh.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

/// Repeating pictures carry on this far past their period, so that filtering shows no seam.
constexpr float margin = 0.8f;
constexpr float trimPeriod = 16;
/// A trim turns toward a corner only this close to it, and runs straight for the rest of a long edge.
constexpr float cornerReach = 2;

float withinPeriod(float offset, float period) {
    return (offset + margin) / (period + 2 * margin);
}

void addVertex(Mesh& mesh, Vec2 at, Vec2 uv) {
    mesh.vertices.emplace_back(at, 0);
    mesh.uv.push_back(uv);
}

/// Joins the last `corners` vertices into one convex face.
void closeFace(Mesh& mesh, std::size_t corners) {
    const int end = static_cast<int>(mesh.vertices.size());
    const int first = end - static_cast<int>(corners);
    for (int i = first + 2; i < end; ++i) mesh.triangles.insert(mesh.triangles.end(), {first, i - 1, i});
}

/// The corners of the tiles that a shape touches.
std::vector<Vec2> tilesUnder(const Polygon& shape, float period) {
    const Rect bounds = boundsOf(shape);
    const Vec2 first = glm::floor(bounds.min / period) * period;
    std::vector<Vec2> corners;
    for (float x = first.x; x < bounds.max.x; x += period)
        for (float y = first.y; y < bounds.max.y; y += period) corners.emplace_back(x, y);
    return corners;
}

/// Points outward, and is as long as it must be for a trim to keep its thickness around the corner.
Vec2 mitre(const Segment& before, const Segment& after) {
    const Vec2 sum = before.outward() + after.outward();
    return sum / std::max(glm::dot(sum, after.outward()), 1.0f);
}

/// One edge of an outline, as a trim sees it. Places on it are distances along the whole outline.
struct TrimmedEdge {
    Segment edge;
    float start;
    Vec2 startMitre;
    Vec2 endMitre;

    float end() const { return start + edge.length(); }
    float reach() const { return std::min(cornerReach, edge.length() / 2); }
    Vec2 pointAt(float place) const { return edge.at((place - start) / edge.length()); }

    Vec2 outwardAt(float place) const {
        const float nearStart = std::max(1 - (place - start) / reach(), 0.0f);
        const float nearEnd = std::max(1 - (end() - place) / reach(), 0.0f);
        return glm::mix(glm::mix(edge.outward(), startMitre, nearStart), endMitre, nearEnd);
    }

    /// Where one quad must end and the next begin.
    std::vector<float> cuts(Strip strip) const {
        std::vector<float> places{start, end()};
        if (reach() == cornerReach) places.insert(places.end(), {start + reach(), end() - reach()});
        for (float seam = std::ceil(start / trimPeriod) * trimPeriod; seam < end(); seam += trimPeriod)
            places.push_back(seam);
        for (const float x : {strip.left, strip.right})
            if ((edge.from.x - x) * (edge.to.x - x) < 0)
                places.push_back(start + glm::distance(edge.from, Vec2{x, edge.heightAt(x)}));
        std::ranges::sort(places);
        return places;
    }
};

std::vector<TrimmedEdge> trimmedEdgesOf(const Polygon& outline) {
    const std::vector<Segment> edges = edgesOf(outline);
    const std::size_t count = edges.size();
    std::vector<TrimmedEdge> trimmed;
    for (std::size_t i = 0; i < count; ++i)
        trimmed.push_back({edges[i], trimmed.empty() ? 0 : trimmed.back().end(),
                           mitre(edges[(i + count - 1) % count], edges[i]),
                           mitre(edges[i], edges[(i + 1) % count])});
    return trimmed;
}

void addTrimQuad(Mesh& mesh, const TrimmedEdge& edge, Strip places, const Trim& trim,
                 const Thickness& thickness) {
    const auto across = [&](float place) { return edge.outwardAt(place) * thickness(edge.outwardAt(place)); };
    if (across(places.left) == Vec2{0} && across(places.right) == Vec2{0}) return;

    const float periodStart = std::floor(places.middle() / trimPeriod) * trimPeriod;
    const auto add = [&](float place, float out, float v) {
        addVertex(mesh, edge.pointAt(place) + across(place) * out,
                  {withinPeriod(place - periodStart, trimPeriod), v});
    };
    // The halves inside and outside the shape are apart, so that the outline stays true where the trim
    // tapers.
    const float onOutline = trim.below / (trim.above + trim.below);
    for (const auto& [out, v] : {std::pair{trim.above, 1.0f}, std::pair{-trim.below, 0.0f}}) {
        add(places.left, 0, onOutline);
        add(places.right, 0, onOutline);
        add(places.right, out, v);
        add(places.left, out, v);
        closeFace(mesh, 4);
    }
}

} // namespace

Mesh fillMesh(const Polygon& polygon, Strip strip, const Tile& tile) {
    Mesh mesh;
    for (const Polygon& trapezoid : trapezoidsOf(polygon, strip)) {
        for (const Vec2 corner : tilesUnder(trapezoid, tile.period)) {
            const Polygon face = clipped(trapezoid, {corner, corner + tile.period});
            for (const Vec2 point : face) {
                const Vec2 offset = point - corner;
                addVertex(mesh, point,
                          {withinPeriod(offset.x, tile.period), withinPeriod(offset.y, tile.period)});
            }
            closeFace(mesh, face.size());
        }
    }
    return mesh;
}

Mesh trimMesh(const Polygon& outline, Strip strip, const Trim& trim, const Thickness& thickness) {
    Mesh mesh;
    for (const TrimmedEdge& edge : trimmedEdgesOf(outline)) {
        const std::vector<float> cuts = edge.cuts(strip);
        for (std::size_t i = 1; i < cuts.size(); ++i) {
            const Strip places{cuts[i - 1], cuts[i]};
            if (places.left < places.right && strip.holds(edge.pointAt(places.middle()).x))
                addTrimQuad(mesh, edge, places, trim, thickness);
        }
    }
    return mesh;
}

Mesh liquidMesh(const Rect& area, const Trim& surface) {
    // The deep takes its colour from just above the picture's lower edge.
    constexpr float deepest = 0.04f;
    const float wavesEnd = area.max.y - surface.below + deepest * (surface.above + surface.below);
    Mesh mesh;
    for (float left = area.min.x; left < area.max.x; left += trimPeriod) {
        const float width = std::min(trimPeriod, area.max.x - left);
        const auto addBand = [&](float top, float topV, float bottom) {
            addVertex(mesh, {left, top}, {withinPeriod(0, trimPeriod), topV});
            addVertex(mesh, {left + width, top}, {withinPeriod(width, trimPeriod), topV});
            addVertex(mesh, {left + width, bottom}, {withinPeriod(width, trimPeriod), deepest});
            addVertex(mesh, {left, bottom}, {withinPeriod(0, trimPeriod), deepest});
            closeFace(mesh, 4);
        };
        addBand(area.max.y + surface.above, 1, wavesEnd);
        addBand(wavesEnd, deepest, area.min.y);
    }
    return mesh;
}

} // namespace tf
