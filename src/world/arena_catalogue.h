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
    /// Offered as a map of the free-for-all, whose flag in `SyncData::maps` has this level's index.
    bool freeForAll = false;
    /// What the arena's walls, sky and sea close in.
    Rect interior;
    Template chunk;
};

/// Entry i is campaign level i + 1, one for each arena file. Reached as `shared<ArenaCatalogue>()`.
struct ArenaCatalogue {
    std::vector<Level> levels;
};

} // namespace tf
