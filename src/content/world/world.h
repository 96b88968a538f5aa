#pragma once

namespace tf {

class Game;
class Scene;
struct Arena;
struct Level;

/// Loads the biomes and the arenas, and provides their catalogues. Throws a DefinitionError for a bad file.
void installWorld(Game& game);

/// Makes an arena's chunk known to this game, so that a server can lay it.
Level registerArena(Game& game, Arena arena);

/// The object "Terrain", which lays a match's arena.
void addTerrain(Scene& scene);

/// The closed patch of land on which the menu's fighter roams.
void addMenuStage(Scene& scene);

} // namespace tf
