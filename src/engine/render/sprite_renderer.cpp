/*
 * Sprites reach the painter as a picture, a placement in the frame and a style. SpriteRenderer
 * works out that placement from the picture's bounds, and SilhouetteRenderer asks each of its
 * shapes for the same placement, so a silhouette stays aligned with the sprite it follows.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/game.h"
#include "engine/render/art.h"
#include "engine/render/draw/placement.h"
#include "engine/render/painter.h"

#include <array>

namespace tf {
namespace {

/// Enough copies for a spread of a few pixels to look round.
constexpr int spreadCopies = 8;

} // namespace

void SpriteRenderer::draw(Painter& painter, const View& view, const Pose& pose) const {
    if (sprite) painter.sprite(sprite, placement(view, pose), SpriteStyle::of(material, color));
}

Placement SpriteRenderer::placement(const View& view, const Pose& pose) const {
    const Rect bounds = game().art().bounds(sprite);
    // Bounds come in picture units: an edge at 40 lies 40 / 20 = 2 world units from the pivot.
    const Rect area{bounds.min / Sprite::unitsPerWorldUnit, bounds.max / Sprite::unitsPerWorldUnit};
    return Placement::of(pose, view).part(area);
}

void SilhouetteRenderer::draw(Painter& painter, const View& view, const Pose&) const {
    SpriteStyle style = SpriteStyle::of(material, color);
    style.keepAccents = false;
    style.flat = true;
    for (const Ref<SpriteRenderer>& shape : shapes) {
        // Shapes that are gone, not running, without a picture or at zero strength leave no
        // silhouette.
        if (!shape || !shape->running() || !shape->sprite || shape->material.strength <= 0) continue;
        // The shape's own pose counts here; this object's pose is ignored.
        const Placement placement = shape->placement(view, shape->object().drawnPose());
        if (spread <= 0) {
            painter.sprite(shape->sprite, placement, style);
            continue;
        }
        for (int i = 0; i < spreadCopies; ++i) {
            Placement moved = placement;
            // Copies lie 45 degrees apart, so i = 2 points to 90; a spread of 0.1 at 40 pixels per
            // unit moves each by 4 pixels.
            moved.origin +=
                directionAt(360.0f * static_cast<float>(i) / spreadCopies) * spread * view.pixelsPerUnit;
            painter.sprite(shape->sprite, moved, style);
        }
    }
}

} // namespace tf
