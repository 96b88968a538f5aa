#pragma once

#include "content/fighter/fighter_rig.h"

namespace tf {

class Balance;
class Locomotion;

/// Tell a component which parts of the ragdoll to push.
void fitBalance(const FighterRig& rig, Balance& balance);
void fitLocomotion(const FighterRig& rig, Locomotion& movement);

/// Balance, limb contacts and the second hinges that hold a dead body together.
void addBalance(const FighterRig& rig);
/// Walking and jumping. The body must have its balance and an audio source.
void addLocomotion(const FighterRig& rig);

} // namespace tf
