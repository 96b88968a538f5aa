#include "engine/render/display.h"

#include <glm/common.hpp>

#include <algorithm>

namespace tf {
namespace {

/// A damaged preference must not leave the player with a picture too small to set it right in.
constexpr PixelSize minResolution{480, 270};

} // namespace

void Display::setResolution(PixelSize resolution, bool fullScreen) {
    resolution = glm::max(resolution, minResolution);
    if (resolution == resolution_ && fullScreen == fullScreen_) return;
    resolution_ = resolution;
    fullScreen_ = fullScreen;
    fitWindow(fullScreen ? screenSize_ : glm::min(resolution, screenSize_));
}

void Display::fitWindow(PixelSize window) {
    const int width = fullScreen_ ? std::min(resolution_.x, window.x) : window.x;
    size_ = {width, std::max(window.y * width / window.x, 1)};
}

} // namespace tf
