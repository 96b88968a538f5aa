#pragma once

#include "engine/core/math.h"
#include "engine/scene/template.h"

#include <vector>

namespace tf {

/// An arena, and the campaign level that is played in it.
struct Level {
    std::string name;
    int numBots = 1;
    int health = 100;
    int botHealth = 100;
    int gameMode = 0;
    /// What the arena's walls, sky and sea close in.
    Rect interior;
    Template chunk;
};

/// Entry i is campaign level i + 1. Reached as `shared<ArenaCatalogue>()`.
struct ArenaCatalogue {
    /// The first arenas are also the free-for-all maps.
    static constexpr int mapCount = 8;

    std::vector<Level> levels;
};

} // namespace tf
