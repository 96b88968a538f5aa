#include "engine/render/draw/glyph_cache.h"

#include "engine/render/art/typeface.h"
#include "engine/render/draw/atlas.h"

namespace tf {
namespace {

/// Outlines are rounded to this many pixels, so that text which changes size shares its glyphs.
constexpr float outlineStep = 0.5f;

GlyphRaster store(Atlas& atlas, const GlyphBitmap& glyph) {
    if (glyph.bitmap.empty() || !atlas.suits(glyph.bitmap)) return {};
    // The inner frame is drawn, so that a glyph between two pixels is not cropped.
    const Bitmap padded = glyph.bitmap.withClearFrame();
    const Vec2 bottomLeft(glyph.left - 1, glyph.top + 1 - padded.height());
    return {atlas.add(padded.withClearFrame()),
            {bottomLeft, bottomLeft + Vec2(padded.width(), padded.height())}};
}

} // namespace

const GlyphRaster& GlyphCache::find(Typeface& face, std::uint32_t glyph, int pixelSize, float outline) {
    outline = std::round(outline / outlineStep) * outlineStep;
    const auto [entry, isNew] = rasters_.try_emplace({&face, glyph, pixelSize, outline});
    if (isNew) entry->second = store(atlas_, face.rasterise(glyph, static_cast<float>(pixelSize), outline));
    return entry->second;
}

} // namespace tf
