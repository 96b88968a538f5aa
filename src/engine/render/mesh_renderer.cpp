/*
 * Validates a mesh once, when it is set, and derives its bounds and picture area then. Each draw
 * only has to place the bounds, skip the mesh if they are out of sight, and pass the stored values
 * to the painter. The mesh must therefore change through setMesh() alone, or the derived values
 * would no longer fit it.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw/placement.h"
#include "engine/render/painter.h"

#include <algorithm>

namespace tf {
namespace {

bool complete(const Mesh& mesh) {
    // A signed count, so that comparing it with the int indices is not upset by negative ones.
    const auto count = std::ssize(mesh.vertices);
    return mesh.triangles.size() % 3 == 0 && std::ssize(mesh.uv) == count &&
           (mesh.colors.empty() || std::ssize(mesh.colors) == count) &&
           std::ranges::all_of(mesh.triangles, [count](int index) { return index >= 0 && index < count; });
}

Rect boundsOf(const std::vector<Vec3>& vertices) {
    if (vertices.empty()) return {};
    Rect bounds{vertices.front(), vertices.front()};
    for (const Vec2 vertex : vertices) bounds = {glm::min(bounds.min, vertex), glm::max(bounds.max, vertex)};
    return bounds;
}

// Halves the cross product of two edges, made positive so that winding does not matter. Indices
// are used unchecked, so complete() must have passed.
float areaOf(const std::vector<int>& triangles, const auto& points) {
    float area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Vec2 first = points[triangles[i + 1]] - points[triangles[i]];
        const Vec2 second = points[triangles[i + 2]] - points[triangles[i]];
        area += std::abs(first.x * second.y - first.y * second.x) / 2;
    }
    return area;
}

} // namespace

void MeshRenderer::setMesh(Mesh mesh) {
    // Checked before the move, so a rejected mesh leaves the old one in place.
    if (!complete(mesh)) throw MissingReference("a mesh lacks a vertex, or a vertex its place or colour");
    mesh_ = std::move(mesh);
    bounds_ = boundsOf(mesh_.vertices);
    const float share = areaOf(mesh_.triangles, mesh_.uv);
    // A 4 by 4 square that shows a quarter of the picture gives 16 / 0.25 = 64. Without any area
    // in the picture, 1 avoids a division by zero.
    pictureArea_ = share > 0 ? areaOf(mesh_.triangles, mesh_.vertices) / share : 1;
}

void MeshRenderer::draw(Painter& painter, const View& view, const Pose& pose) const {
    const Placement placement = Placement::of(pose, view);
    if (painter.shows(placement.part(bounds_).bounds()))
        painter.mesh(mesh_, placement, sprite, pictureArea_, SpriteStyle::of(material, color));
}

} // namespace tf
