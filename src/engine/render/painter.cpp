#include "engine/render/painter.h"

#include "engine/render/art.h"
#include "engine/render/draw/raster_caches.h"
#include "engine/render/mesh.h"

#include <algorithm>

namespace tf {
namespace {

/// A turned sprite that is stretched more than this keeps its hard edge, since a soft one would smear.
constexpr float maxSoftStretch = 4;
constexpr std::uint8_t opaqueAlpha = 255;

/// Edges that `part` shares with the whole picture are left alone, since a patch may reach beyond them.
Rect within(Rect area, const Rect& part) {
    for (const int axis : {0, 1}) {
        if (part.min[axis] > 0) area.min[axis] = std::max(area.min[axis], part.min[axis]);
        if (part.max[axis] < 1) area.max[axis] = std::min(area.max[axis], part.max[axis]);
    }
    return area;
}

bool hasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

/// Whether the picture hides all that lies behind it, everywhere.
bool coversAll(const std::vector<Patch>& patches) {
    return patches.size() == 1 && patches.front().opaque && patches.front().area == Rect{Vec2(0), Vec2(1)};
}

/// Whole pixels keep the edges of panels crisp.
Rect snapped(const Rect& area) {
    return {glm::round(area.min), glm::round(area.max)};
}

} // namespace

Painter::Painter(DrawList& list, RasterCaches& caches, Art& art, Fonts& fonts)
    : list_(list), caches_(caches), art_(art), fonts_(fonts) {}

Vec2 Painter::frameSize() const {
    return list_.frameSize();
}

Rect Painter::clip() const {
    return list_.clip();
}

void Painter::setClip(const Rect& clip) {
    list_.setClip(clip);
}

bool Painter::shows(const Rect& bounds) const {
    return list_.shows(bounds);
}

void Painter::rectangle(const Rect& area, Color color) {
    if (color.a > 0)
        list_.add(Placement::of(area), caches_.atlas.white(), toVertexColor(color), color.a >= 1);
}

void Painter::sprite(const Sprite& sprite, const Rect& area, const SpriteStyle& style, float angle) {
    const Vec2 along = directionAt(angle);
    const Vec2 right = along * (area.max.x - area.min.x);
    const Vec2 up = Vec2(-along.y, along.x) * (area.max.y - area.min.y);
    this->sprite(sprite, Placement{(area.min + area.max - right - up) * 0.5f, right, up}, style);
}

void Painter::sprite(const Sprite& sprite, const Placement& placement, const SpriteStyle& style) {
    if (!sprite || !list_.shows(placement.bounds())) return;
    const Vec2 scale = Vec2(glm::length(placement.right), glm::length(placement.up)) / art_.size(sprite);
    const bool stretched = std::max(scale.x, scale.y) > std::min(scale.x, scale.y) * maxSoftStretch;
    const SpriteRaster& raster = caches_.sprites.find(art_.picture(sprite), scale,
                                                      {.softEdge = !placement.upright() && !stretched,
                                                       .splitAccents = style.keepAccents && !style.flat,
                                                       .flat = style.flat});
    // A sprite that is there but clear, such as a flash that waits for a hit, has its picture ready for
    // when it fades in, so that the frame that first shows it is not the one that rasterises it.
    if (style.color.a <= 0) return;

    const VertexColor tint = toVertexColor(style.color, style.additive);
    const bool solid = style.color.a >= 1 && !style.additive;
    for (const Patch& patch : raster.patches) {
        const Rect area = within(patch.area, style.part);
        if (!hasArea(area)) continue;
        list_.add(placement.part(area), raster.base.part(area), tint, solid && patch.opaque);
        if (raster.accents.texture)
            list_.add(placement.part(area), raster.accents.part(area),
                      toVertexColor({1, 1, 1, style.color.a}));
    }
}

void Painter::nineSlice(const Sprite& sprite, const Rect& area, const SliceBorders& borders, float scale,
                        Color color) {
    if (!sprite || !hasArea(area) || !list_.shows(area)) return;
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    const Vec2 room = (area.max - area.min) / (low + high);
    scale = std::min({scale, room.x, room.y});
    const SpriteRaster& raster = caches_.sprites.find(art_.picture(sprite), Vec2(scale), {});
    if (color.a <= 0) return; // Ready for when it fades in, as a sprite is.

    const Vec2 size = art_.size(sprite);
    const std::array<Vec2, 4> cuts = {Vec2(0), low / size, 1.0f - high / size, Vec2(1)};
    const std::array<Vec2, 4> lines = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const auto slice = [](const std::array<Vec2, 4>& edges, int column, int row) {
        return Rect{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            list_.add(Placement::of(snapped(slice(lines, column, row))),
                      raster.base.part(slice(cuts, column, row)), toVertexColor(color));
}

void Painter::line(Vec2 from, Vec2 to, float width, const SpriteStyle& style) {
    if (from == to) return;
    // Three strips side by side, of which the outer two fade out over one pixel.
    const Vec2 across = glm::normalize(Vec2(from.y - to.y, to.x - from.x));
    const float solid = std::max(width - 1, 0.0f) / 2;
    const std::array offsets = {-solid - 1, -solid, solid, solid + 1};
    const VertexColor color = toVertexColor(style.color, style.additive);
    const std::array<VertexColor, 4> shades = {VertexColor{}, color, color, VertexColor{}};
    const TextureRegion& white = caches_.atlas.white();
    const auto vertex = [&](Vec2 end, int edge) {
        return Vertex{end + across * offsets[edge], white.uv.min, shades[edge]};
    };
    for (int edge = 0; edge < 3; ++edge) {
        list_.add({vertex(from, edge), vertex(to, edge), vertex(to, edge + 1)}, *white.texture);
        list_.add({vertex(from, edge), vertex(to, edge + 1), vertex(from, edge + 1)}, *white.texture);
    }
}

void Painter::mesh(const Mesh& mesh, const Placement& placement, const Sprite& sprite, float pictureArea,
                   const SpriteStyle& style) {
    if (!sprite || style.color.a <= 0) return;
    const Vec2 size = art_.size(sprite);
    const float scale = glm::length(placement.right) * std::sqrt(pictureArea / (size.x * size.y));
    const SpriteRaster& raster = caches_.sprites.find(art_.picture(sprite), Vec2(scale), {});
    const TextureRegion& picture = raster.base;
    // Each vertex once, as many are corners of several triangles.
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        const Color tint = mesh.colors.empty() ? style.color : style.color * mesh.colors[index];
        vertices.push_back({placement.at(mesh.vertices[index]),
                            picture.at(glm::clamp(mesh.uv[index], 0.0f, 1.0f)),
                            toVertexColor(tint, style.additive)});
    }
    const auto vertex = [&](std::size_t corner) {
        return vertices[static_cast<std::size_t>(mesh.triangles[corner])];
    };
    std::vector<Triangle> triangles;
    triangles.reserve(mesh.triangles.size() / 3);
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3)
        triangles.push_back({vertex(i), vertex(i + 1), vertex(i + 2)});
    // Ground is filled with opaque tiles, which need no blending.
    const bool opaque = !style.additive && coversAll(raster.patches) &&
                        std::ranges::all_of(triangles, [](const Triangle& triangle) {
                            return std::ranges::all_of(triangle, [](const Vertex& corner) {
                                return corner.color[3] == opaqueAlpha;
                            });
                        });
    list_.add(triangles, *picture.texture, opaque);
}

} // namespace tf
