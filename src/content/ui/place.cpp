/*
 * Works out the anchors, pivot, offset and size of widgets. Place's methods cut smaller areas from
 * an existing one, the free functions make new ones, and Rows hands out rows from the top down.
 */
#include "content/ui/place.h"

#include "content/ui/theme.h"
#include "engine/ui/canvas.h"

namespace tf {

Place Place::inset(float left, float top, float right, float bottom) const {
    // The offset belongs to the pivot, so it moves by a blend of both insets: with 88 left, 22
    // right and a pivot of 0.5 it shifts by 33.
    const Vec2 shift = glm::mix(Vec2(left, bottom), Vec2(-right, -top), pivot);
    return {anchorMin, anchorMax, pivot, offset + shift, size - Vec2(left + right, top + bottom)};
}

Place Place::part(float from, float to) const {
    Place result = *this;
    result.anchorMin.x = glm::mix(anchorMin.x, anchorMax.x, from);
    result.anchorMax.x = glm::mix(anchorMin.x, anchorMax.x, to);
    result.size.x = size.x * (to - from);
    result.offset.x += size.x * (glm::mix(from, to, pivot.x) - pivot.x);
    // The gap is shared out so that columns stay equally wide. Of three, the first gives up 2/3 on
    // its right and the second 1/3 on each side, which makes one whole gap between them.
    return result.inset(theme::gap * from, 0, theme::gap * (1 - to), 0);
}

Place Place::column(int index, int count) const {
    const float share = 1 / static_cast<float>(count);
    return part(static_cast<float>(index) * share, static_cast<float>(index + 1) * share);
}

Place at(Vec2 point, Vec2 offset, Vec2 size) {
    return {point, point, point, offset, size};
}

Place onStage(Vec2 point, Vec2 offset, Vec2 size) {
    const Vec2 middle{anchor::centre.x, point.y};
    // The anchor stays at the middle and the side is reached by an offset of half the reference
    // width, so a wider canvas does not pull the widget outwards.
    return {middle, middle, point, offset + Vec2((point.x - middle.x) * Canvas::referenceSize.x, 0), size};
}

Place fromTop(float distance, float height) {
    return {anchor::topLeft, anchor::topRight, anchor::top, {0, -distance}, {0, height}};
}

Place fromBottom(float distance, float height) {
    return {anchor::bottomLeft, anchor::bottomRight, anchor::bottom, {0, distance}, {0, height}};
}

Place Rows::next() {
    return next(theme::controlHeight);
}

Place Rows::next(float height) {
    const Place row = fromTop(top_, height);
    top_ += height + theme::gap;
    return row;
}

Place Rows::rest(float keep) const {
    // This does not advance `top_`, so a later call of next would overlap the area returned.
    return whole.inset(0, top_, 0, keep);
}

} // namespace tf
