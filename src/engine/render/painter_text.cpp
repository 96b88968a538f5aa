/*
 * Lays a line of text out once and draws its glyphs in up to three passes: shadow, outline, then
 * fill, each over the one before. Every pass fetches glyph rasters from the cache and adds them to
 * the draw list. Large glyphs share rasters of stepped sizes, so their areas and outlines are
 * converted by the scale between raster and drawn size.
 */
#include "engine/render/draw/raster_caches.h"
#include "engine/render/painter.h"

#include <algorithm>

namespace tf {
namespace {

/// Glyphs up to this size are rasterised at every whole size and drawn pixel for pixel. Larger ones come in
/// steps and are scaled down, or a growing title would fill the atlas.
constexpr float maxExactGlyphSize = 40;
constexpr float glyphSizesPerDoubling = 4;
constexpr float maxGlyphSize = 320;

Color faded(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

// Size 50 is 1.29 steps above 40, which rounds up to 2 and gives a raster of 57. Rounding up means
// scaling down, until the cap at 320, beyond which glyphs are enlarged.
float rasterSizeFor(float size) {
    if (size <= maxExactGlyphSize) return std::max(std::round(size), 1.0f);
    const float steps = std::ceil(std::log2(size / maxExactGlyphSize) * glyphSizesPerDoubling);
    return std::min(std::round(maxExactGlyphSize * std::exp2(steps / glyphSizesPerDoubling)), maxGlyphSize);
}

} // namespace

void Painter::text(std::string_view line, Vec2 start, const TextStyle& style) {
    const float size = style.font.size;
    // A rough band that spares the layout of hidden text. It runs to the frame's right edge
    // because the line's width is not known yet.
    const Rect band{{start.x - size, start.y - size}, {frameSize().x, start.y + 2 * size}};
    if (style.color.a <= 0 || size < 1 || !list_.shows(band)) return;

    const std::vector<PlacedGlyph>& placed = fonts_.layOut(line, style.font);
    // The shadow gets the outline's width too, so that it matches the outlined shape.
    if (style.shadowOffset != Vec2(0))
        glyphs(placed, start + style.shadowOffset, style.outline, faded(style.shadowColor, style.color.a));
    if (style.outline > 0) glyphs(placed, start, style.outline, faded(style.outlineColor, style.color.a));
    glyphs(placed, start, 0, style.color);
}

void Painter::glyphs(const std::vector<PlacedGlyph>& line, Vec2 start, float outline, Color color) {
    const VertexColor tint = toVertexColor(color);
    for (const PlacedGlyph& glyph : line) {
        const float rasterSize = rasterSizeFor(glyph.size);
        // Up to 40 the scale is exactly 1 even for fractional sizes: 12.4 uses the raster of 12
        // unscaled.
        const float scale = glyph.size <= maxExactGlyphSize ? 1 : glyph.size / rasterSize;
        // The outline is scaled along with the glyph, so it is divided first. At size 50 the scale
        // is 50 / 57, and an outline of 2 is requested as 2.28.
        const GlyphRaster& raster =
            caches_.glyphs.find(*glyph.face, glyph.glyph, static_cast<int>(rasterSize), outline / scale);
        if (!raster.region.texture) continue;
        // Only the baseline is rounded to a whole pixel; the horizontal position keeps its
        // fraction.
        const Vec2 pen{start.x + glyph.x, std::round(start.y)};
        list_.add(Placement::of({pen + raster.area.min * scale, pen + raster.area.max * scale}),
                  raster.region, tint);
    }
}

} // namespace tf
