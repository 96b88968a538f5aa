/*
 * Sets up a match between relay players and builds the yard they meet in. useRelayPlayers
 * registers the templates, defines the scene and points the lobby at it, and buildRelayScene runs
 * when that scene is built. The HUD has to be made before the player, because the local ragdoll is
 * built with a reference to its UpdateUI. The torso that comes back is then what the camera
 * follows, and its AimShoot gets that camera.
 */
#include "content/relay/relay_scene.h"

#include "combat/localise_transform.h"
#include "combat/weapon_catalogue.h"
#include "content/fighter/camera_rig.h"
#include "content/hud/hud.h"
#include "content/relay/local_ragdoll.h"
#include "content/relay/relay_objects.h"
#include "content/relay/relay_props.h"
#include "content/world/depths.h"
#include "content/world/surfaces.h"
#include "engine/game.h"
#include "engine/net/lobby.h"
#include "engine/net/network.h"
#include "engine/render/camera.h"
#include "fighter/cam_follow_ai.h"
#include "fighter/follow_mouse.h"
#include "frontend/update_ui.h"
#include "relay/aim_shoot.h"
#include "relay/identity.h"
#include "relay/pickup.h"
#include "relay/refrence_keeper.h"
#include "relay/relay_names.h"
#include "shared/names.h"

namespace tf {
namespace {

// The corners are the lower left and the upper right. The floor's surface is therefore at y = -8,
// and the roof spans y = 30 to 36 above the host's arrival point.
constexpr Rect yardFloor{{-400, -60}, {400, -8}};
constexpr Rect yardRoof{{-110, 30}, {-40, 36}};
constexpr Color sky = Color::hex(0x8fd0f0);

// The host has a fixed x and each guest a random one, so a guest arrives between 20 and 40 units
// to the right of the host, but two guests may arrive close together.
constexpr float hostArrivesAt = -70;
constexpr Span guestsArriveAt{-50, -30};

// The numbers 0 to 5 are also used as catalogue indices, so the catalogue needs at least this many
// items.
constexpr int weaponCount = 6;
constexpr Vec3 firstWeaponAt{20, -3, 0};
constexpr float weaponSpacing = 10;

void addYard(Scene& scene) {
    GameObject& yard = scene.create(objects::terrain);
    buildSlab(yard.addChild("Floor"), Substance::stone, yardFloor, depths::ground);
    buildSlab(yard.addChild("Roof"), Substance::wood, yardRoof, depths::ground);
}

/// "Items" is not networked here: a player who dies destroys it, on their own peer alone.
void addWeapons(Scene& scene) {
    scene.create(objects::items).add<LocaliseTransform>();
    const WeaponCatalogue& catalogue = scene.game().shared().get<WeaponCatalogue>();
    for (int index = 0; index < weaponCount; ++index) {
        // Weapon 0 lies at x = 20 and weapon 5 at 20 + 5 * 10 = 70, all at y = -3, which is 5
        // above the floor.
        const Vec3 place = firstWeaponAt + axis::right * weaponSpacing * static_cast<float>(index);
        GameObject& weapon = scene.create("Pickup " + std::to_string(index), place);
        buildPickup(weapon);
        weapon.get<Pickup>()->become(index);
        // The count comes from the same catalogue index that the pickup has just become, so each
        // weapon starts with one full magazine of its own kind.
        weapon.get<BulletsLeft>()->bullets = catalogue.item(index).magazineSize;
    }
}

UpdateUI& addHud(Scene& scene) {
    GameObject& canvas = scene.create(objects::matchCanvas);
    buildPlayerUI(canvas);
    // buildPlayerUI has to run first, since it leaves the reference on the canvas through which
    // the UpdateUI is found.
    UpdateUI& hud = *canvas.get<UpdateUIRefrence>()->updateUI;
    // Its sticks, gauges and hints are a fighter's; a relay player has only the inventory panel.
    canvas.find("HUD")->setActive(false);
    hud.canvas->setActive(false);
    scene.create(relayObjects::keyHolder).add<ServerRefrenceKeeper>().updateUI = hud;
    return hud;
}

void addPlayer(Scene& scene, UpdateUI& hud) {
    Game& game = scene.game();
    GameObject& local = scene.create(relayObjects::local);
    GameObject& torso = buildLocalRagdoll(local, hud);
    local.setPosition(axis::right * (game.network().serverRunning() ? hostArrivesAt
                                                                    : game.random().within(guestsArriveAt)));

    // The camera is created after the player has been moved, so it starts at the torso's arrival
    // point.
    const GameObject& rig = scene.instantiate(matchCameraTemplate(), torso.position());
    const Ref<Camera> camera = rig.get<Camera>();
    camera->background = sky;
    rig.get<CamFollowAI>()->parent = torso;
    torso.get<AimShoot>()->charCam = camera;
    scene.create(relayObjects::mouseFollower).add<followMouse>().cam = camera;
}

void buildRelayScene(Scene& scene) {
    addYard(scene);
    addWeapons(scene);
    addPlayer(scene, addHud(scene));
}

} // namespace

void useRelayPlayers(Game& game) {
    for (const Template& spawned :
         {relayObjectTemplate(), rotationHolderTemplate(), pickupTemplate(), relayGhostTemplate(),
          relayObjectAITemplate(), rotationHolderAITemplate(), servedBodyTemplate()})
        game.templates().add(spawned);
    game.scene().define(std::string(relayScene), buildRelayScene);

    // The manager is looked up in the current scene and used at once. The menu's scene has to be
    // loaded by then, because that is where addNetworkManager is called.
    GameObject& manager = *game.scene().find(objects::networkManager);
    manager.add<LocalId>();
    LobbyManager& lobby = *manager.get<LobbyManager>();
    // Scene and player template are changed together: the yard expects relay objects as its
    // networked players.
    lobby.playScene = relayScene;
    lobby.gamePlayer = relayObjectTemplate();
}

} // namespace tf
