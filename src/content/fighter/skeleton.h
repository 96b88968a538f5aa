#pragma once

#include "content/fighter/fighter_rig.h"

namespace tf {

/// Gives the reference skeleton its standing and walking animations, and makes the limbs follow its bones.
void animateSkeleton(const FighterRig& rig);

} // namespace tf
