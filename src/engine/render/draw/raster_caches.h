#pragma once

#include "engine/render/draw/atlas.h"
#include "engine/render/draw/glyph_cache.h"
#include "engine/render/draw/sprite_cache.h"

namespace tf {

/// All that has been rasterised for frames of one size. An atlas never frees a place, so this is thrown away
/// as a whole when it has gone stale or a new scene shows, and fills up again with what is in use.
class RasterCaches final {
public:
    explicit RasterCaches(Vec2 frameSize);

    /// Whether a fresh start is due: the frame's height has changed, or old pictures have spilt onto more
    /// pages.
    bool staleFor(Vec2 frameSize) const;
    void nextFrame(Vec2 frameSize);

    Atlas atlas;
    SpriteCache sprites;
    GlyphCache glyphs{atlas};

private:
    float frameHeight_;
    float lastHeight_ = 0;
    long steadyFrames_ = 0;
    long age_ = 0;
    std::size_t pagesNeeded_ = 0;
};

} // namespace tf
