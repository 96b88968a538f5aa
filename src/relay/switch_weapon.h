#pragma once

#include "combat/weapon_mount.h"

namespace tf {

class Shoot;

/// Puts a weapon of the catalogue into the hand of this peer's own ragdoll. The other peers are not told.
class SwitchWeapon final : public Component, public WeaponMount {
public:
    Ref<Shoot> shoot;

    void Switch(int WeaponIndex);
};

} // namespace tf
