/*
 * Text is laid out afresh in each draw: place() chooses the font size, shortens the string and
 * finds its corner, and draw() only adds colour and outline. Only the position and the vertical
 * scale of the pose are used, which is why a turned object keeps its text upright.
 */
#include "engine/render/world_text.h"

#include "engine/game.h"
#include "engine/render/painter.h"
#include "engine/render/view.h"

#include <algorithm>

namespace tf {
namespace {

constexpr float outlinePerSize = 0.1f;
/// Room for about 16 of the widest letters.
constexpr float widthPerSize = 16.0f;

} // namespace

void WorldText::draw(Painter& painter, const View& view, const Pose& pose) const {
    const Placement placed = place(view, pose);
    painter.text(
        placed.shown, placed.corner,
        {.font = placed.font, .color = material.shade(color), .outline = placed.font.size * outlinePerSize});
}

WorldText::Placement WorldText::place(const View& view, const Pose& pose) const {
    // The absolute value keeps the font size from going negative on a mirrored object. Size 2 at
    // scale 1 and 20 pixels per unit gives 40, hence an outline of 4 and a width limit of 640.
    Placement placed{.font = {size * std::abs(pose.scale.y) * view.pixelsPerUnit}};
    Fonts& fonts = game().fonts();
    placed.shown = text.substr(0, fonts.fitting(text, placed.font, placed.font.size * widthPerSize));
    if (placed.shown.size() < text.size()) placed.shown += "…";
    // Measured after the ellipsis is added, so that centring takes it into account.
    placed.extent = {fonts.width(placed.shown, placed.font), fonts.capHeight(placed.font)};
    const Vec2 middle = view.toScreen(pose.position);
    placed.corner = middle - placed.extent * 0.5f;
    // Beside an edge, the letters move in rather than run off; the outline needs room too.
    const float edge = placed.font.size * outlinePerSize;
    const float rightmost = view.frameSize.x - placed.extent.x - edge;
    // std::clamp needs its lower bound not to exceed the upper, so a line too wide for the frame
    // stays centred on its object. One whose middle has left the frame sideways is not held back.
    if (middle.x >= 0 && middle.x <= view.frameSize.x && rightmost >= edge)
        placed.corner.x = std::clamp(placed.corner.x, edge, rightmost);
    return placed;
}

} // namespace tf
