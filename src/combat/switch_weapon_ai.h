#pragma once

#include "combat/weapon_mount.h"
#include "engine/scene/component.h"

namespace tf {

class ShootAI;

/// Puts an item's model into the hand, and its values into the gun.
class SwitchWeaponAI final : public Component, public WeaponMount {
public:
    Ref<ShootAI> shoot;
    /// The relay object that speaks for this body, if it has one.
    Ref<GameObject> relay;

    /// Of several switches in one frame, the last holds.
    void Switch(int WeaponIndex);
    void Setup(GameObject& relayObject) { relay = relayObject; }
};

} // namespace tf
