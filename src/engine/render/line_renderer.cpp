/*
 * Draws one segment for each pair of neighbouring points, so fewer than two points show nothing.
 * The points are in world space already, which is why the pose is not used.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/painter.h"
#include "engine/render/view.h"

namespace tf {

void LineRenderer::draw(Painter& painter, const View& view, const Pose&) const {
    const auto stroke = [&](float strokeWidth, Color strokeColor) {
        for (std::size_t i = 1; i < points.size(); ++i)
            painter.line(view.toScreen(points[i - 1]), view.toScreen(points[i]),
                         strokeWidth * view.pixelsPerUnit, SpriteStyle::of(material, strokeColor));
    };
    // The whole outline goes first, or later segments' outlines would cover earlier segments'
    // colour. Width 0.3 with outline 0.1 makes a band of 0.5.
    if (outline > 0) stroke(width + 2 * outline, outlineColor);
    stroke(width, color);
}

} // namespace tf
