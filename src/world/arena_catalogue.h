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

    /// The box around every arena's interior, with room for a body that has just been thrown past a wall
    /// or is sinking in the sea. Nothing that an honest peer reports lies outside it.
    Rect reach() const {
        constexpr float room = 100.0f;
        Rect box{Vec2(-room), Vec2(room)};
        for (const Level& level : levels) {
            box.min = glm::min(box.min, level.interior.min - room);
            box.max = glm::max(box.max, level.interior.max + room);
        }
        return box;
    }
};

} // namespace tf
