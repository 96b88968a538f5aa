#include "engine/render/world_text.h"

#include "engine/game.h"
#include "engine/render/painter.h"
#include "engine/render/view.h"

namespace tf {
namespace {

constexpr float outlinePerSize = 0.1f;
/// Room for about 20 letters.
constexpr float widthPerSize = 12.0f;

} // namespace

void WorldText::draw(Painter& painter, const View& view, const Pose& pose) const {
    const Font font{size * std::abs(pose.scale.y) * view.pixelsPerUnit};
    std::string shown = text.substr(0, game().fonts().fitting(text, font, font.size * widthPerSize));
    if (shown.size() < text.size()) shown += "…";
    const Vec2 extent{game().fonts().width(shown, font), game().fonts().capHeight(font)};
    painter.text(shown, view.toScreen(pose.position) - extent * 0.5f,
                 {.font = font, .color = material.shade(color), .outline = font.size * outlinePerSize});
}

} // namespace tf
