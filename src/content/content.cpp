/*
 * Fills a bare game with its shared data, world, physics layers, shop catalogue and services, then
 * with combat and the templates for fighters and player objects, and ends by defining the scenes.
 * The scene builders are only handed over here, to be run when a scene is loaded.
 */
#include "content/content.h"

#include "content/collision_layers.h"
#include "content/combat/weapons.h"
#include "content/fighter/fighters.h"
#include "content/match/player_objects.h"
#include "content/music.h"
#include "content/named_files.h"
#include "content/scenes/scenes.h"
#include "content/services.h"
#include "content/world/block_scene.h"
#include "content/world/world.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/services/definition.h"
#include "frontend/shop_item.h"
#include "shared/names.h"
#include "shared/sync_data.h"

namespace tf {

void installContent(Game& game) {
    game.shared().provide<SyncData>();
    installWorld(game);
    setUpCollisionLayers(game.physics());
    // One file for each tab of the shop, which would otherwise open empty.
    game.shared().provide<ShopCatalogue>(
        Definition::loadFolder(game.assetFolder() + "/Shop", {"skins", "colours", "maps", "modes"}));
    provideServices(game);
    installCombat(game);
    registerFighterTemplates(game.templates());
    registerPlayerObjects(game.templates());
    checkNamedFiles(game);
    game.audio().holdAllEffects(musicFolder);

    game.scene().define(std::string(scenes::lobby), buildLobbyScene);
    game.scene().define(std::string(scenes::main), buildMainScene);
    game.scene().define(std::string(blockScene), buildBlockScene);
    // Comes last, so that the lobby is defined and the templates are registered before a scene can
    // ask for them.
    game.scene().load(scenes::lobby);
}

} // namespace tf
