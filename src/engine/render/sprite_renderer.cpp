#include "engine/render/sprite_renderer.h"

#include "engine/game.h"
#include "engine/render/art.h"
#include "engine/render/draw/placement.h"
#include "engine/render/painter.h"

namespace tf {

void SpriteRenderer::draw(Painter& painter, const View& view, const Pose& pose) const {
    if (!sprite) return;
    const Rect bounds = game().art().bounds(sprite);
    const Rect area{bounds.min / Sprite::unitsPerWorldUnit, bounds.max / Sprite::unitsPerWorldUnit};
    painter.sprite(sprite, Placement::of(pose, view).part(area), SpriteStyle::of(material, color));
}

} // namespace tf
