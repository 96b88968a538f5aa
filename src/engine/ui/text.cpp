#include "engine/ui/text.h"

#include "engine/game.h"
#include "engine/render/painter.h"

namespace tf {
namespace {

float shareOfSpareWidth(Text::Align align) {
    if (align == Text::Align::left) return 0;
    return align == Text::Align::centre ? 0.5f : 1;
}

} // namespace

float Text::preferredHeight(float width) {
    return static_cast<float>(game().fonts().wrap(text, font, width).size()) * Fonts::lineHeight(font);
}

void Text::draw(Painter& painter, const UiFrame& frame, Color tint) {
    // Clear text has no picture to ready, so it is not even laid out.
    if (text.empty() || tint.a <= 0) return;
    const Vec2 room = frame.size();
    const TextLayout& layout = layoutIn(room);
    const float scale = frame.scale.y;
    const TextStyle style{.font = {layout.font.size * scale, layout.font.weight},
                          .color = tint,
                          .outline = outline * scale,
                          .shadowOffset = {0, -shadow * scale}};

    const float lineHeight = Fonts::lineHeight(layout.font);
    const float top = fromTop ? room.y : (room.y + lineHeight * static_cast<float>(layout.lines.size())) / 2;
    float baseline = top - (lineHeight + game().fonts().capHeight(layout.font)) / 2;
    for (const TextLayout::Line& line : layout.lines) {
        const Vec2 start{(room.x - line.width) * shareOfSpareWidth(align), baseline};
        painter.text(line.text, frame.area.min + start * frame.scale, style);
        baseline -= lineHeight;
    }
}

/// The room is rounded so that a sliding or scaling panel does not lay its texts out again every frame.
const TextLayout& Text::layoutIn(Vec2 room) {
    if (TextRequest request{text, font, glm::round(room), wrap, minScale}; request != request_) {
        request_ = std::move(request);
        layout_ = layOutText(game().fonts(), request_);
    }
    return layout_;
}

} // namespace tf
