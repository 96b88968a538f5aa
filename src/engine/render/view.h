#pragma once

#include "engine/core/math.h"

namespace tf {

/// How the world's x-y plane lies in the frame.
struct View {
    Vec2 centre{};
    float pixelsPerUnit = 1;
    Vec2 frameSize{};

    Vec2 toScreen(Vec2 point) const { return (point - centre) * pixelsPerUnit + frameSize * 0.5f; }
    Vec2 toWorld(Vec2 pixel) const { return (pixel - frameSize * 0.5f) / pixelsPerUnit + centre; }
    /// The part of the world that shows.
    Rect area() const { return {toWorld({0, 0}), toWorld(frameSize)}; }
};

} // namespace tf
