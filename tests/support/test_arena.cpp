/*
 * Builds a plain arena as data and puts it into every level of a game's catalogue.
 */
#include "support/test_arena.h"

#include "content/world/world.h"
#include "engine/game.h"
#include "world/arena_catalogue.h"

namespace tf {

Arena flatArena(const std::vector<float>& weaponsAt) {
    constexpr float weaponHeight = 5;
    Arena arena;
    arena.name = "Flat";
    arena.width = 960;
    arena.sky = 300;
    arena.seaLevel = -60;
    // The ground reaches 20 past the arena's width on each side: 480 is half of 960, and the
    // rectangle ends at 500.
    arena.ground = {{Substance::stone, rectangle({{-500, -70}, {500, flatGroundLevel}})}};
    for (const float x : weaponsAt) arena.weapons.emplace_back(x, flatGroundLevel + weaponHeight);
    return arena;
}

void playOn(Game& game, Arena arena) {
    const Level replacement = registerArena(game, std::move(arena));
    for (Level& level : game.shared().get<ArenaCatalogue>().levels) {
        level.chunk = replacement.chunk;
        level.interior = replacement.interior;
    }
}

} // namespace tf
