#pragma once

#include "content/fighter/fighter_rig.h"

namespace tf {

class Aiming;
class Gun;

/// Tell a component which parts of the ragdoll to work.
void fitGun(const FighterRig& rig, Gun& gun);
void fitAiming(const FighterRig& rig, Aiming& aiming);

/// Gives a fighter's body what it needs to aim, shoot, carry weapons, be hurt and, for a bot, think.
void addCombat(const FighterRig& rig, FighterKind kind);

} // namespace tf
