#pragma once

#include "engine/scene/template.h"

namespace tf {

class Game;
class Scene;

/// Adds the templates of weapons, ammunition and the ghost, and loads the catalogue.
void installCombat(Game& game);
/// Adds the object that stocks a match's arena with weapons.
void addItems(Scene& scene);

/// A weapon that lies in the world.
Template worldWeaponTemplate();
Template ghostTemplate();

} // namespace tf
