#pragma once

#include "engine/scene/template.h"

namespace tf {

class Game;
class Scene;

/// Adds the templates of weapons, ammunition and the ghost, and loads the catalogue.
void installCombat(Game& game);
/// Adds the object that stocks a match's arena with weapons.
void addItems(Scene& scene);

/// Everything of a weapon that lies in the world, but for the component that says which item it is.
void addLyingBody(GameObject& root);

/// A weapon that lies in the world.
Template worldWeaponTemplate();
Template ghostTemplate();

} // namespace tf
