#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_receiver.h"

namespace tf {

class ActionJoystick;
class Button;
class RectTransform;

/// Lets a mouse work the action stick from anywhere over the arena: while a button is held, the stick is
/// pushed all the way from the fighter towards the pointer. The right button also holds the grapple switch.
/// It sits on a touch area behind the rest of the HUD.
class MouseStick final : public Component, public PointerReceiver {
public:
    Ref<ActionJoystick> action;
    Ref<Button> grappleSwitch;
    /// Follows the mouse while it is over the arena.
    Ref<RectTransform> reticle;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerHover(bool inside) override { hovered_ = inside; }

private:
    void update(float dt) override;

    void followRightButton();
    Vec2 towardsPointer() const;

    bool hovered_ = false;
    bool leftHeld_ = false;
    bool rightHeld_ = false;
    /// The right button has thrown the switch, and throws it back.
    bool switched_ = false;
    bool pushing_ = false;
    float clickLeft_ = 0;
};

} // namespace tf
