#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/ui/pointer_receiver.h"

namespace tf {

/// A control. Pressing it makes it the selection, and it shades itself and all below it to show its state.
class Selectable : public Component, public PointerReceiver {
public:
    /// While false, no receiver on its object hears a press.
    bool interactable = true;
    /// A press while it is not interactable, so that the control can say why.
    Signal<> onLockedPress;
    Color disabledShade{0.64f, 0.62f, 0.72f, 1};

    /// Multiplies the colours of the graphics at and below its object.
    Color shade() const;
    bool pressed() const { return pressed_; }

    /// While it is the selection, the keyboard is its own and the game sees no keys.
    virtual bool takesKeys() const { return false; }
    virtual void onSelected() {}
    virtual void onDeselected() {}

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerHover(bool inside) override { hovered_ = inside; }

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

} // namespace tf
