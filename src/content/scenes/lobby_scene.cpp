/*
 * Fills the menu's scene, from the stage and its demo fighter to the canvases.
 */
#include "content/fighter/fighters.h"
#include "content/match/party_objects.h"
#include "content/menu/menu.h"
#include "content/menu/overlays.h"
#include "content/music.h"
#include "content/scenes/scenes.h"
#include "content/services.h"
#include "content/ui/dialogs.h"
#include "content/world/world.h"
#include "engine/scene/scene.h"
#include "shared/names.h"

namespace tf {

void buildLobbyScene(Scene& scene) {
    addMenuStage(scene);
    addDemoFighter(scene);
    addMusic(scene);
    addServices(scene);
    addNetworkManager(scene);
    GameObject& lasting = scene.create("NoDestroyCanvas");
    buildNoDestroyCanvas(lasting);
    // The overlays go on the same object as the shared message dialog, after buildNoDestroyCanvas
    // has given it its Canvas.
    addOverlays(lasting);
    buildMenuCanvas(scene.create(objects::menuCanvas));
}

} // namespace tf
