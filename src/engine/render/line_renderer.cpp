#include "engine/render/line_renderer.h"

#include "engine/render/painter.h"
#include "engine/render/view.h"

namespace tf {

void LineRenderer::draw(Painter& painter, const View& view, const Pose&) const {
    for (std::size_t i = 1; i < points.size(); ++i)
        painter.line(view.toScreen(points[i - 1]), view.toScreen(points[i]), width * view.pixelsPerUnit,
                     SpriteStyle::of(material, color));
}

} // namespace tf
