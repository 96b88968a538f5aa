/*
 * Compares the content's laid-out height with the view's in each late update, and keeps the
 * position between zero, the top, and the range that is left over. With y up, a larger offset
 * lifts the content and brings its lower part into view.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <utility>

namespace tf {

void ScrollView::scrollBy(float distance) {
    position_ = std::clamp(position_ + distance, 0.0f, range_);
    content->object().get<RectTransform>()->setOffset({0, position_});
}

void ScrollView::lateUpdate(float) {
    const UiFrame view = content->object().get<RectTransform>()->frame();
    if (view.collapsed()) return;
    const float viewHeight = std::round(view.size().y);
    pageHeight_ = viewHeight;
    // Has to be judged by the old range, before growth moves the end away from the position.
    const bool follow = followsEnd && position_ >= range_;
    range_ = std::max(content->height() - viewHeight, 0.0f);
    // A distance of zero still matters: it clamps the position when the range has shrunk.
    scrollBy(follow ? range_ : 0);
    if (revealed_ && content->height() > 0) scrollToReveal(view);
    if (thumb) showThumb(viewHeight);
}

void ScrollView::scrollToReveal(const UiFrame& view) {
    const UiFrame part = std::exchange(revealed_, {})->frame();
    const float top = (view.area.max.y - part.area.max.y) / view.scale.y + position_;
    const float bottom = top + part.size().y;
    // A part taller than the view shows from its top.
    const float wanted = std::min(std::max(position_, bottom - pageHeight_), top);
    scrollBy(wanted - position_);
}

void ScrollView::showThumb(float viewHeight) {
    thumb->object().setActive(canScroll());
    if (!canScroll()) return;
    // With a view of 200, content of 800 and position 300, the thumb spans 0.375 to 0.625.
    thumb->anchorMax.y = 1 - position_ / content->height();
    thumb->anchorMin.y = thumb->anchorMax.y - viewHeight / content->height();
}

} // namespace tf
