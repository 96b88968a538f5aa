#include "engine/render/draw/raster_caches.h"

#include <algorithm>

namespace tf {
namespace {

constexpr int minPageSide = 2048;
constexpr int maxPageSide = 6144;
constexpr float pageSidePerFrameHeight = 2.8f;
/// Pages filled within this many frames of a fresh start are really needed; starting over would not save
/// them.
constexpr long settlingFrames = 600;

int pageSideFor(Vec2 frameSize) {
    const int side =
        std::clamp(static_cast<int>(frameSize.y * pageSidePerFrameHeight), minPageSide, maxPageSide);
    return std::min(side, Texture::maxSide());
}

} // namespace

RasterCaches::RasterCaches(Vec2 frameSize)
    : atlas(pageSideFor(frameSize)), sprites(atlas, frameSize), frameHeight_(frameSize.y) {}

bool RasterCaches::staleFor(Vec2 frameSize) const {
    return frameSize.y != frameHeight_ || (age_ > settlingFrames && atlas.pageCount() > pagesNeeded_);
}

void RasterCaches::nextFrame() {
    if (++age_ <= settlingFrames) pagesNeeded_ = atlas.pageCount();
    sprites.nextFrame();
}

} // namespace tf
