#pragma once

#include "content/fighter/fighter_rig.h"

namespace tf {

/// Gives a fighter's body what it needs to aim, shoot, carry weapons, be hurt and, for a bot, think.
void addCombat(const FighterRig& rig, FighterKind kind);

} // namespace tf
