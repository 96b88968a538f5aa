#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Fades or locks its object and everything below it. Faded out, they cost nothing and take no pointer.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// While false, the widgets still stop the pointer but do not react to it.
    bool interactable = true;
    /// While false, the pointer passes through to whatever lies behind.
    bool catchesPointer = true;
    /// While no finger has touched the screen, they neither show nor take a pointer: touch controls that
    /// would only clutter a desktop's screen.
    bool touchOnly = false;
};

} // namespace tf
