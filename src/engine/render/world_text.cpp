#include "engine/render/world_text.h"

#include "engine/game.h"
#include "engine/render/painter.h"
#include "engine/render/view.h"

namespace tf {
namespace {

constexpr float outlinePerSize = 0.1f;

} // namespace

void WorldText::draw(Painter& painter, const View& view, const Pose& pose) const {
    const Font font{size * std::abs(pose.scale.y) * view.pixelsPerUnit};
    const Vec2 extent{game().fonts().width(text, font), game().fonts().capHeight(font)};
    painter.text(text, view.toScreen(pose.position) - extent * 0.5f,
                 {.font = font, .color = material.shade(color), .outline = font.size * outlinePerSize});
}

} // namespace tf
