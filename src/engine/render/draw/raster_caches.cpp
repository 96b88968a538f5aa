#include "engine/render/draw/raster_caches.h"

#include <algorithm>
#include <utility>

namespace tf {
namespace {

constexpr int minPageSide = 2048;
constexpr int maxPageSide = 6144;
constexpr float pageSidePerFrameHeight = 2.8f;
/// Pages filled within this many frames of a fresh start are really needed; starting over would not save
/// them.
constexpr long settlingFrames = 600;
/// Starting over at every step would make a window stutter while its edge is dragged.
constexpr float growthWhileDragged = 1.25f;
constexpr long dragPauseFrames = 15;

int pageSideFor(Vec2 frameSize) {
    const int side =
        std::clamp(static_cast<int>(frameSize.y * pageSidePerFrameHeight), minPageSide, maxPageSide);
    return std::min(side, Texture::maxSide());
}

} // namespace

RasterCaches::RasterCaches(Vec2 frameSize)
    : atlas(pageSideFor(frameSize)), sprites(atlas, frameSize), frameHeight_(frameSize.y) {}

bool RasterCaches::staleFor(Vec2 frameSize) const {
    const float growth = std::max(frameSize.y / frameHeight_, frameHeight_ / frameSize.y);
    const bool dragEnded = frameSize.y == lastHeight_ && steadyFrames_ > dragPauseFrames;
    return growth > (dragEnded ? 1 : growthWhileDragged) ||
           (age_ > settlingFrames && atlas.pageCount() > pagesNeeded_);
}

void RasterCaches::nextFrame(Vec2 frameSize) {
    steadyFrames_ = std::exchange(lastHeight_, frameSize.y) == frameSize.y ? steadyFrames_ + 1 : 0;
    if (++age_ <= settlingFrames) pagesNeeded_ = atlas.pageCount();
    sprites.nextFrame();
}

} // namespace tf
