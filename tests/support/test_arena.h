#pragma once

#include "content/world/arena.h"

namespace tf {

class Game;

/// The height of the flat arena's ground.
inline constexpr float flatGroundLevel = -8;

/// Bare level ground from x = -480 to 480, with a weapon spawn point at each x given.
Arena flatArena(const std::vector<float>& weaponsAt = {-60, -20, 20, 60});

/// Makes every level and map of this game that arena, keeping their numbers. Call it on every peer, before
/// the match is loaded.
void playOn(Game& game, Arena arena);

} // namespace tf
