/*
 * Draws a plain rectangle, a nine-slice or a sprite, depending on whether there is a sprite and a
 * slice border. The fill share applies to the rectangle and the sprite, while the nine-slice
 * covers the whole area.
 */
#include "engine/ui/image.h"

#include "engine/game.h"
#include "engine/render/art.h"
#include "engine/render/painter.h"
#include "engine/scene/game_object.h"

namespace tf {

void Image::draw(Painter& painter, const UiFrame& frame, Color tint) {
    const Rect& area = frame.area;
    tint = material.shade(tint);
    const Rect part = filledPart();
    if (!sprite) {
        // The part is given in shares of the area: from x 100 to 300, a share of 0.25 ends at 150.
        painter.rectangle({glm::mix(area.min, area.max, part.min), glm::mix(area.min, area.max, part.max)},
                          tint);
    } else if (sliceBorder > 0) {
        painter.nineSlice(sprite, area, {sliceBorder, sliceBorder, sliceBorder, sliceBorder}, frame.scale.y,
                          tint);
    } else {
        const SpriteStyle style{tint, part, material.keepAccents, material.additive};
        painter.sprite(sprite, keepAspect ? fitted(area) : area, style, object().localAngle());
    }
}

Rect Image::filledPart() const {
    const float share = std::clamp(fillAmount, 0.0f, 1.0f);
    // Filling from the right keeps the far edge fixed, so 0.25 covers 0.75 to 1.
    if (fillFrom == FillFrom::right) return {{1 - share, 0}, {1, 1}};
    return {{0, 0}, fillFrom == FillFrom::left ? Vec2(share, 1) : Vec2(1, share)};
}

Rect Image::fitted(const Rect& area) {
    const Vec2 shape = game().art().size(sprite);
    const Vec2 fit = (area.max - area.min) / shape;
    // The smaller ratio lets both sides fit: a 200 by 100 picture in a 300 by 300 area becomes 300
    // by 150.
    const Vec2 half = shape * std::min(fit.x, fit.y) / 2.0f;
    const Vec2 centre = (area.min + area.max) / 2.0f;
    return {centre - half, centre + half};
}

} // namespace tf
