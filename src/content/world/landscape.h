#pragma once

namespace tf {

class GameObject;
struct Arena;

/// Builds everything of an arena below an object that stands at its middle. It has no colours until a biome
/// is applied to its ColorTerrain pieces.
void buildLandscape(GameObject& root, const Arena& arena);

} // namespace tf
