#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_frame.h"

namespace tf {

/// Gives an object a rectangle within its parent's, in canvas units with y up.
///
/// The object's local position is the offset of the pivot from its anchor, and its local scale scales the
/// rectangle and all below it about the pivot, so an animation clip can move and scale widgets. At scale zero
/// a widget costs nothing and takes no pointer.
class RectTransform final : public Component {
public:
    /// Fractions of the parent's rectangle. Where the two differ, the rectangle stretches with its parent.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// A fraction of its own rectangle.
    Vec2 pivot{0.5f, 0.5f};
    /// Added to the distance between the anchors.
    Vec2 size{0, 0};

    /// The object's local position.
    Vec2 offset() const;
    void setOffset(Vec2 offset);

    UiFrame frameWithin(const UiFrame& parent) const;
    /// Always up to date: it is worked out from the canvas down.
    UiFrame frame() const;

    /// Of the pivot, in pixels.
    Vec2 screenPosition() const;
    void setScreenPosition(Vec2 pixels);

private:
    UiFrame parentFrame() const;
    Vec2 pivotWithin(const UiFrame& parent) const;
};

} // namespace tf
