#pragma once

#include "engine/render/draw/draw_list.h"

#include <map>
#include <tuple>

namespace tf {

class Atlas;
class Typeface;

struct GlyphRaster {
    /// Without a texture for a glyph that leaves no mark.
    TextureRegion region;
    /// In pixels from the pen.
    Rect area;
};

/// Glyphs in the atlas, rasterised when first asked for.
class GlyphCache final {
public:
    explicit GlyphCache(Atlas& atlas) : atlas_(atlas) {}

    const GlyphRaster& find(Typeface& face, std::uint32_t glyph, int pixelSize, float outline);

private:
    using Key = std::tuple<const Typeface*, std::uint32_t, int, float>;

    Atlas& atlas_;
    std::map<Key, GlyphRaster> rasters_;
};

} // namespace tf
