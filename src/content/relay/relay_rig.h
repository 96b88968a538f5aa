#pragma once

#include "content/fighter/fighter_rig.h"
#include "relay/identity.h"

namespace tf {

class JetFlames;
class WeaponMount;

/// Builds a fighter's ragdoll as two children of `root`: the torso, and then its reference skeleton.
FighterRig buildBelow(GameObject& root, std::string_view torso, std::string_view skeleton);

/// Such a ragdoll for a relay player. Its gun hangs from "Rotation Gun Manager", is called "Weapon", and
/// holds a model as its third child; `weaponHand` is the point at which recoil acts.
FighterRig buildRelayRig(GameObject& root, std::string_view torso, int layer);

/// Numbers and tags the parts, by which components find them.
void addIdentity(const FighterRig& rig);
/// The objects whose pictures take the player's colour.
Parts paintedParts(const FighterRig& rig);
void addFlames(const FighterRig& rig, JetFlames& flames);
void mountGun(const FighterRig& rig, WeaponMount& mount);

} // namespace tf
