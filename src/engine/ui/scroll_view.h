#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_frame.h"

namespace tf {

class Layout;
class RectTransform;

/// Clips what is below it to its rectangle, and moves its content up and down by wheel and by dragging.
class ScrollView final : public Component {
public:
    /// On a child that fills this object. The scrolling moves that child.
    Ref<Layout> content;
    /// Shows which part is in view, if there is one, and is inactive while everything is.
    Ref<RectTransform> thumb;
    /// Keeps the end in view as the content grows, unless the player has scrolled away from it.
    bool followsEnd = false;

    bool canScroll() const { return range_ > 0; }
    /// Towards the end, in canvas units.
    void scrollBy(float distance);
    /// Scrolls as little as shows the whole of this part of the content, once the content has been laid out,
    /// which happens when it first shows.
    void reveal(Ref<RectTransform> part) { revealed_ = part; }
    /// Of the part that is in view, in canvas units.
    float pageHeight() const { return pageHeight_; }

private:
    void lateUpdate(float dt) override;
    void showThumb(float viewHeight);
    void scrollToReveal(const UiFrame& view);

    float position_ = 0;
    float range_ = 0;
    float pageHeight_ = 0;
    Ref<RectTransform> revealed_;
};

} // namespace tf
