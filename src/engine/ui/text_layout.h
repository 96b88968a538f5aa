#pragma once

#include "engine/core/math.h"
#include "engine/render/font.h"

#include <string>
#include <vector>

namespace tf {

struct TextRequest {
    std::string text;
    Font font;
    Vec2 room{0, 0};
    bool wrap = false;
    /// The smallest share of the font's size that the text may shrink to.
    float minScale = 1;

    bool operator==(const TextRequest&) const = default;
};

struct TextLayout {
    struct Line {
        std::string text;
        float width = 0;
    };

    /// As shrunk.
    Font font;
    std::vector<Line> lines;
};

/// Fits text into its room: by shrinking it first, and by cutting it with an ellipsis if that is not enough.
TextLayout layOutText(Fonts& fonts, const TextRequest& request);

} // namespace tf
