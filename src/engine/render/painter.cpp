#include "engine/render/painter.h"

#include "engine/render/art.h"
#include "engine/render/draw/raster_caches.h"

#include <algorithm>

namespace tf {
namespace {

/// A turned sprite that is stretched more than this keeps its hard edge, since a soft one would smear.
constexpr float maxSoftStretch = 4;
/// Glyphs up to this size are rasterised at every whole size and drawn pixel for pixel. Larger ones come in
/// steps and are scaled down, or a growing title would fill the atlas.
constexpr float maxExactGlyphSize = 40;
constexpr float glyphSizesPerDoubling = 4;
constexpr float maxGlyphSize = 320;

Color faded(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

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

/// Whole pixels keep the edges of panels crisp.
Rect snapped(const Rect& area) {
    return {glm::round(area.min), glm::round(area.max)};
}

float rasterSizeFor(float size) {
    if (size <= maxExactGlyphSize) return std::max(std::round(size), 1.0f);
    const float steps = std::ceil(std::log2(size / maxExactGlyphSize) * glyphSizesPerDoubling);
    return std::min(std::round(maxExactGlyphSize * std::exp2(steps / glyphSizesPerDoubling)), maxGlyphSize);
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

void Painter::rectangle(const Rect& area, Color color) {
    if (color.a > 0)
        list_.add(Placement::of(area), caches_.atlas.white(), toVertexColor(color), color.a >= 1);
}

void Painter::sprite(const Sprite& sprite, const Rect& area, const SpriteStyle& style, float degrees) {
    const Vec2 along{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    const Vec2 right = along * (area.max.x - area.min.x);
    const Vec2 up = Vec2(-along.y, along.x) * (area.max.y - area.min.y);
    this->sprite(sprite, Placement{(area.min + area.max - right - up) * 0.5f, right, up}, style);
}

void Painter::sprite(const Sprite& sprite, const Placement& placement, const SpriteStyle& style) {
    if (!sprite || style.color.a <= 0 || !list_.shows(placement.bounds())) return;
    const Vec2 scale = Vec2(glm::length(placement.right), glm::length(placement.up)) / art_.size(sprite);
    const bool stretched = std::max(scale.x, scale.y) > std::min(scale.x, scale.y) * maxSoftStretch;
    const SpriteRaster& raster = caches_.sprites.find(
        art_.picture(sprite), scale,
        {.softEdge = !placement.upright() && !stretched, .splitAccents = style.keepAccents});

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
    if (!sprite || color.a <= 0 || !hasArea(area) || !list_.shows(area)) return;
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    const Vec2 room = (area.max - area.min) / (low + high);
    scale = std::min({scale, room.x, room.y});
    const SpriteRaster& raster = caches_.sprites.find(art_.picture(sprite), Vec2(scale), {});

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

void Painter::text(std::string_view line, Vec2 start, const TextStyle& style) {
    const float size = style.font.size;
    const Rect band{{start.x - size, start.y - size}, {frameSize().x, start.y + 2 * size}};
    if (style.color.a <= 0 || size < 1 || !list_.shows(band)) return;

    const std::vector<PlacedGlyph>& placed = fonts_.layOut(line, style.font);
    if (style.shadowOffset != Vec2(0))
        glyphs(placed, start + style.shadowOffset, style.outline, faded(style.shadowColor, style.color.a));
    if (style.outline > 0) glyphs(placed, start, style.outline, faded(style.outlineColor, style.color.a));
    glyphs(placed, start, 0, style.color);
}

void Painter::glyphs(const std::vector<PlacedGlyph>& line, Vec2 start, float outline, Color color) {
    const VertexColor tint = toVertexColor(color);
    for (const PlacedGlyph& glyph : line) {
        const float rasterSize = rasterSizeFor(glyph.size);
        const float scale = glyph.size <= maxExactGlyphSize ? 1 : glyph.size / rasterSize;
        const GlyphRaster& raster =
            caches_.glyphs.find(*glyph.face, glyph.glyph, static_cast<int>(rasterSize), outline / scale);
        if (!raster.region.texture) continue;
        const Vec2 pen{start.x + glyph.x, std::round(start.y)};
        list_.add(Placement::of({pen + raster.area.min * scale, pen + raster.area.max * scale}),
                  raster.region, tint);
    }
}

} // namespace tf
