/*
 * Fills a match's scene with terrain, items and services, then gives the player's HUD a canvas
 * object and adds the pause menu.
 */
#include "content/combat/weapons.h"
#include "content/hud/hud.h"
#include "content/menu/pause_menu.h"
#include "content/scenes/scenes.h"
#include "content/services.h"
#include "content/world/world.h"
#include "engine/scene/scene.h"
#include "shared/names.h"

namespace tf {

void buildMainScene(Scene& scene) {
    addTerrain(scene);
    addItems(scene);
    addServices(scene);
    buildPlayerUI(scene.create(objects::matchCanvas));
    addMatchPauseMenu(scene);
}

} // namespace tf
