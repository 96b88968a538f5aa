#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_receiver.h"

namespace tf {

/// A control. Pressing it makes it the selection, and it shades itself and all below it to show its state.
class Selectable : public Component, public PointerReceiver {
public:
    /// While false, no receiver on its object hears a press.
    bool interactable = true;
    Color disabledShade{0.55f, 0.55f, 0.6f, 1};

    /// Multiplies the colours of the graphics at and below its object.
    Color shade() const;
    bool pressed() const { return pressed_; }

    virtual void onSelected() {}
    virtual void onDeselected() {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerHover(bool inside) override { hovered_ = inside; }

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

} // namespace tf
