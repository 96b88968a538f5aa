#pragma once

#include "engine/render/drawable.h"

#include <vector>

namespace tf {

/// Shows a line through points of the world, at the depth of its object. To stay attached to a moving body, a
/// point should be taken from that object's `drawnPose` in a late update.
class LineRenderer final : public Drawable {
public:
    std::vector<Vec3> points;
    float width = 0.3f;
    /// A band of this width on either side, under the line, so that it reads against any background.
    float outline = 0.0f;
    Color outlineColor = Color::hex(0x1c1a22);

    void draw(Painter& painter, const View& view, const Pose& pose) const override;
};

} // namespace tf
