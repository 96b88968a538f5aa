#include "content/content.h"

#include "content/collision_layers.h"
#include "content/scenes/scenes.h"
#include "engine/game.h"
#include "shared/names.h"
#include "shared/sync_data.h"

namespace tf {

void installContent(Game& game) {
    game.shared().provide<SyncData>();
    setUpCollisionLayers(game.physics());

    game.scene().define(std::string(scenes::lobby), buildLobbyScene);
    game.scene().define(std::string(scenes::main), buildMainScene);
    game.scene().load(scenes::lobby);
}

} // namespace tf
