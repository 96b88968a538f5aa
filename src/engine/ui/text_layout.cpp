/*
 * Breaks the text into lines at full size, and again at smaller sizes until they fit or the
 * smallest size is reached. What is still too much is cut, first the lines beyond the height and
 * then the ends of lines that are too wide.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>

namespace tf {
namespace {

constexpr std::string_view ellipsis = "…";
constexpr float shrinkStep = 0.94f;
/// Lets a box that was measured for its text hold it despite rounding.
constexpr float tolerance = 0.5f;

TextLayout breakIntoLines(Fonts& fonts, const TextRequest& request, Font font) {
    // Without wrapping the width is unlimited here, and only fits() and cutToFit() hold the lines
    // to the room's width.
    const float width = request.wrap ? request.room.x : std::numeric_limits<float>::infinity();
    TextLayout layout{font, {}};
    for (const std::string_view line : fonts.wrap(request.text, font, width))
        layout.lines.push_back({std::string(line), fonts.width(line, font)});
    return layout;
}

/// One line always has room.
std::size_t linesThatFit(Font font, float height) {
    return static_cast<std::size_t>(std::max(1.0f, (height + tolerance) / Fonts::lineHeight(font)));
}

bool fits(const TextLayout& layout, Vec2 room) {
    return layout.lines.size() <= linesThatFit(layout.font, room.y) &&
           std::ranges::all_of(layout.lines,
                               [room](const auto& line) { return line.width <= room.x + tolerance; });
}

void endWithEllipsis(Fonts& fonts, TextLayout::Line& line, Font font, float width) {
    // The ellipsis's width is set aside first, since it is added after the cut.
    line.text.resize(fonts.fitting(line.text, font, width - fonts.width(ellipsis, font)));
    line.text += ellipsis;
    line.width = fonts.width(line.text, font);
}

void cutToFit(Fonts& fonts, TextLayout& layout, Vec2 room) {
    if (const std::size_t count = linesThatFit(layout.font, room.y); layout.lines.size() > count) {
        layout.lines.resize(count);
        // The last line kept is marked even if it is short, because text is missing after it.
        endWithEllipsis(fonts, layout.lines.back(), layout.font, room.x);
    }
    for (TextLayout::Line& line : layout.lines)
        if (line.width > room.x + tolerance) endWithEllipsis(fonts, line, layout.font, room.x);
}

} // namespace

TextLayout layOutText(Fonts& fonts, const TextRequest& request) {
    const float smallest = std::max(request.font.size * request.minScale, 1.0f);
    Font font = request.font;
    TextLayout layout = breakIntoLines(fonts, request, font);
    while (!fits(layout, request.room) && font.size > smallest) {
        // The clamp makes the last try land exactly on the smallest size, which ends the loop: 20
        // with a minScale of 0.6 goes to 18.8, about 17.7 and so on, down to 12.
        font.size = std::max(font.size * shrinkStep, smallest);
        layout = breakIntoLines(fonts, request, font);
    }
    cutToFit(fonts, layout, request.room);
    return layout;
}

} // namespace tf
