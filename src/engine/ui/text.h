#pragma once

#include "engine/render/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

#include <string>

namespace tf {

/// UTF-8 text that never leaves its rectangle: it shrinks as far as allowed, and is then cut with an
/// ellipsis.
class Text final : public Graphic {
public:
    enum class Align { left, centre, right };

    std::string text;
    /// Its size is in canvas units.
    Font font;
    Align align = Align::centre;
    /// Starts at the top of the rectangle instead of being centred in its height.
    bool fromTop = false;
    bool wrap = false;
    /// The smallest share of the font's size that it may shrink to.
    float minScale = 0.6f;
    /// Width of the dark edge around the letters.
    float outline = 0;
    /// How far below the letters their shadow falls.
    float shadow = 0;

    /// The height that shows all of the text at full size.
    float preferredHeight(float width);

    void draw(Painter& painter, const UiFrame& frame, Color tint) override;

private:
    const TextLayout& layoutIn(Vec2 room);

    TextRequest request_;
    TextLayout layout_;
};

} // namespace tf
