#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_frame.h"

namespace tf {

class Camera;

/// The root of a tree of widgets, which covers the screen. Children are drawn after their parents, in order.
///
/// A canvas below another one keeps its place in that tree but is drawn by its own sort order and is not
/// clipped, which is what a pop-up list needs.
class Canvas final : public Component {
public:
    /// Widgets are laid out for this size. A screen of another shape adds room, so nothing is ever cut.
    static constexpr Vec2 referenceSize{1920, 1080};

    /// Higher ones are drawn later and get the pointer first.
    int sortOrder = 0;
    /// The view that the canvas lies over.
    Ref<Camera> camera;

    static UiFrame screenFrame(Vec2 screenSize) {
        const Vec2 fit = screenSize / referenceSize;
        return {{{0, 0}, screenSize}, Vec2(std::min(fit.x, fit.y))};
    }
};

} // namespace tf
