/*
 * Works out a rectangle in pixels from the parent's frame, the anchors, the size, and the object's
 * local position and scale. frame() climbs to the nearest rectangle above, and so on up to the
 * screen's own frame, then applies frameWithin() on the way back down.
 */
#include "engine/ui/rect_transform.h"

#include "engine/game.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

namespace tf {

Vec2 RectTransform::offset() const {
    return Vec2(object().localPosition());
}

void RectTransform::setOffset(Vec2 offset) {
    object().setLocalPosition({offset, 0});
}

UiFrame RectTransform::frameWithin(const UiFrame& parent) const {
    const Vec2 scale = parent.scale * Vec2(object().localScale());
    // A parent 200 wide, anchors 0 and 1 and a size of -20 make 180 canvas units, or 360 pixels at
    // scale 2.
    const Vec2 pixels = (parent.size() * (anchorMax - anchorMin) + size) * scale;
    const Vec2 corner = pivotWithin(parent) - pixels * pivot;
    return {{corner, corner + pixels}, scale};
}

UiFrame RectTransform::frame() const {
    const UiFrame parent = parentFrame();
    return parent.collapsed() ? parent : frameWithin(parent);
}

Vec2 RectTransform::screenPosition() const {
    return pivotWithin(parentFrame());
}

void RectTransform::setScreenPosition(Vec2 pixels) {
    const UiFrame parent = parentFrame();
    // Dividing by the scale turns pixels into canvas units; below a collapsed parent the offset
    // stays as it was.
    if (!parent.collapsed()) setOffset(offset() + (pixels - pivotWithin(parent)) / parent.scale);
}

UiFrame RectTransform::parentFrame() const {
    for (auto above = object().parent(); above; above = above->parent())
        if (const auto rect = above->get<RectTransform>()) return rect->frame();
    return Canvas::screenFrame(game().ui().screenSize());
}

Vec2 RectTransform::pivotWithin(const UiFrame& parent) const {
    // The inner mix finds the pivot's anchor point: anchors 0.2 and 0.6 with pivot 0.5 give 0.4 of
    // the parent.
    return glm::mix(parent.area.min, parent.area.max, glm::mix(anchorMin, anchorMax, pivot)) +
           offset() * parent.scale;
}

} // namespace tf
