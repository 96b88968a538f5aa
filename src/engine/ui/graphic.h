#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_frame.h"

namespace tf {

class Painter;

/// What a widget draws in its rectangle. While switched off it draws nothing and takes no pointer.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    /// Stops the pointer, which goes to the nearest receiver at or above this object.
    bool catchesPointer = false;

    /// `tint` is `color` as shaded and faded by the widgets above.
    virtual void draw(Painter& painter, const UiFrame& frame, Color tint) = 0;
};

} // namespace tf
