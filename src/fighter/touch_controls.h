#pragma once

#include "engine/scene/component.h"

namespace tf {

class Joystick;
class PlayerControl;

/// A part of the HUD that writes the key flags of this device's fighter. It does nothing until there is one.
class TouchControl : public Component {
public:
    Ref<PlayerControl> playerControl;

protected:
    /// Looks for the fighter while it is missing.
    bool fighterFound();
};

/// The stick that walks, jumps and crouches.
class MovementJoyStick final : public TouchControl {
public:
    Ref<Joystick> joystick;

private:
    void update(float dt) override;

    bool deflected_ = false;
};

/// The stick that aims and, pushed to its edge, fires or grapples; and the two buttons beside it.
class ActionJoystick final : public TouchControl {
public:
    Ref<Joystick> joystick;
    bool grappling = false;

    void Pickup();
    void Grapple() { grappling = !grappling; }

private:
    void update(float dt) override;

    Ref<GameObject> aim;
};

/// The buttons of the weapon slots.
class SelectWeapon final : public TouchControl {
public:
    void SelectOne() { select(1); }
    void SelectTwo() { select(2); }
    void SelectThree() { select(3); }
    void SelectFour() { select(4); }

private:
    void select(int slot);
};

} // namespace tf
