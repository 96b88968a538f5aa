#pragma once

#include "content/world/arena.h"

namespace tf {

class GameObject;

/// For an object at the middle of the row.
void buildSpikes(GameObject& piece, const Segment& row);
/// For an object at the middle of the pool's surface.
void buildLavaPool(GameObject& piece, const LavaPool& pool);
/// Closes the arena: a deadly sea below, and unseen walls at its ends and above.
void addLimits(GameObject& root, const Arena& arena);

} // namespace tf
