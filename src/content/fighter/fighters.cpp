/*
 * Assembles whole fighters from the other builders: humans and bots for a match, avatars and the
 * demo fighter for the menu. All share the same body; a match adds networking, arrival, colours
 * and the reactions to a death, and a human also gets a camera and a display. The components find
 * each other through lookups on the root, the skeleton and the gun, so the order of the steps
 * matters: body, then combat, then whatever refers to health or shooting.
 */
#include "content/fighter/fighters.h"

#include "combat/health_ai.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/shoot_ai.h"
#include "content/combat/fighter_combat.h"
#include "content/fighter/arrival_pod.h"
#include "content/fighter/camera_rig.h"
#include "content/fighter/fighter_looks.h"
#include "content/fighter/fighter_movement.h"
#include "engine/net/network_identity.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "fighter/ai_setup.h"
#include "fighter/cam_control.h"
#include "fighter/colour_setter_ai.h"
#include "fighter/colour_setter_load.h"
#include "fighter/follow_mouse.h"
#include "fighter/ground_force_ai.h"
#include "fighter/loading_control.h"
#include "fighter/player_control.h"
#include "fighter/player_movement_ai.h"
#include "fighter/setup_loading.h"
#include "fighter/skin_apply.h"
#include "fighter/spawn_rocket_ai.h"
#include "fighter/sync_pos.h"
#include "frontend/pos_hud.h"
#include "frontend/survival_clock.h"
#include "match/player_management.h"
#include "match/reconnect.h"
#include "shared/names.h"

namespace tf {
namespace {

// The audio source and the balance go on before the locomotion, which looks both of them up on the
// root.
FighterRig buildBody(GameObject& root, FighterKind kind) {
    const FighterRig rig = buildRagdoll(root);
    root.add<AudioSource>();
    addLooks(rig, kind == FighterKind::bot ? "robot" : "rookie");
    addBalance(rig);
    addLocomotion(rig);
    return rig;
}

// Must follow buildBody, which puts PlayerMovementAI on the skeleton. The shooting component is
// looked up on the gun after addCombat, as no earlier step here puts one there.
void arm(const FighterRig& rig, FighterKind kind) {
    addCombat(rig, kind);
    rig.skeleton->get<PlayerMovementAI>()->shoot = rig.gun->get<ShootAI>();
}

/// Each part of the body plays its own share of a death.
void hearDeath(const FighterRig& rig) {
    // Every receiver is dereferenced at once, so all of them must exist before this is called. A
    // menu fighter has no ColourSetterAI from its builder and is not connected here.
    GameObject& root = *rig.root;
    Signal<const Death&>& died = root.get<HealthAI>()->died;
    died.connect(*root.get<ColourSetterAI>(), &ColourSetterAI::showDeath);
    died.connect(*root.get<KeyControl>(), &KeyControl::letGo);
    died.connect(*root.get<GroundForceAI>(), &GroundForceAI::fallApart);
    died.connect(*rig.skeleton->get<PlayerMovementAI>(), &PlayerMovementAI::stopWalking);
    died.connect(*root.get<RefrenceKeeperAI>(), &RefrenceKeeperAI::dropEverything);
}

// Control is the one component type that differs between a player's fighter and a bot. hearDeath
// looks up a KeyControl on the root, so the chosen type has to provide one.
template <class Control>
FighterRig buildMatchFighter(GameObject& root, FighterKind kind) {
    const FighterRig rig = buildBody(root, kind);
    root.add<NetworkIdentity>();
    root.add<Control>();
    auto& setup = root.add<AISetup>();
    auto& arrival = root.add<SpawnRocketAI>();
    auto& looks = root.add<ColourSetterAI>();
    root.add<SyncPos>().rb = root.get<RigidBody>();
    root.add<SyncPosChild>().child = rig.aim;
    // From here on the root has its HealthAI, which the hit flash, the death burst and the setup
    // below all read. The flash also needs the SpawnRocketAI added above.
    arm(rig, kind);
    addHitFlash(rig);
    looks.deathBurst = root.get<HealthAI>()->deathExplode->get<ParticleSystem>();
    // A bot's skin is left unset, so it keeps the "robot" pictures that buildBody chose.
    if (kind == FighterKind::human) looks.skin = root.get<SkinApply>();
    hearDeath(rig);

    setup.colliders = rig.colliders();
    setup.nameTag = nameTagTemplate();
    setup.health = root.get<HealthAI>();
    setup.refrenceKeeper = root.get<RefrenceKeeperAI>();
    setup.shoot = rig.gun->get<ShootAI>();
    arrival.rocket = podTemplate();
    arrival.box = podBeamTemplate();
    arrival.refrenceKeeper = root.get<RefrenceKeeperAI>();
    return rig;
}

// Shared by the match and the menu: the mount may be any CameraMount, and the aim point gets the
// component that follows the mouse. Bots and avatars never come through here, so their aim is left
// to others.
void mountCamera(const FighterRig& rig, CameraMount& mount, const Template& camera) {
    rig.aim->add<followMouse>();
    mount.aim = rig.aim;
    mount.cam = camera;
}

void buildHuman(GameObject& root) {
    const FighterRig rig = buildMatchFighter<PlayerControl>(root, FighterKind::human);
    // However fast the player's fighter goes, it stays at least a quarter of the way from every edge.
    constexpr float keptWithin = 0.75f;
    auto& mount = root.add<CamControl>();
    mountCamera(rig, mount, matchCameraTemplate());
    // The match camera sees 40 units up and down from its centre, so 0.75 keeps the fighter within
    // 30 of it and leaves 10 to the edge.
    mount.keptWithin = keptWithin;
    addOwnMark(rig);
    root.add<Reconnect>();
    root.get<AISetup>()->posHUD = root.add<PosHUD>();
    auto& clock = root.add<SurvivalClock>();
    clock.health = root.get<HealthAI>();
    clock.spawnRocket = root.get<SpawnRocketAI>();
}

// Adds no NetworkIdentity and no SpawnRocketAI to the root, so addHitFlash, which looks up the
// latter, is not called for it.
FighterRig buildMenuFighter(GameObject& root) {
    const FighterRig rig = buildBody(root, FighterKind::demo);
    auto& setup = root.add<SetupLoading>();
    setup.colliders = rig.colliders();
    setup.playerName = nameTagTemplate();
    root.add<ColourSetterLoad>();
    root.add<ActualPlayerCheck>();
    arm(rig, FighterKind::demo);
    return rig;
}

} // namespace

Template humanTemplate() {
    // Humans and bots share the object name "Player"; the third value is what tells the two
    // templates apart.
    return {"Player", buildHuman, "Human"};
}

Template botTemplate() {
    return {"Player", [](GameObject& root) { buildMatchFighter<BaseControl>(root, FighterKind::bot); },
            "Bot"};
}

Template avatarTemplate() {
    return {"LobbyAvatar", buildMenuFighter};
}

void addDemoFighter(Scene& scene) {
    GameObject& root = scene.create(objects::demoFighter);
    const FighterRig rig = buildMenuFighter(root);
    // Set after the build, on components that buildMenuFighter has just added. Avatars go through
    // the same builder but keep the defaults of both flags.
    root.get<SetupLoading>()->preInstantiated = true;
    root.get<ColourSetterLoad>()->localLobby = true;
    root.add<LoadingControl>();
    mountCamera(rig, root.add<LoadingCam>(), menuCameraTemplate());
}

void registerFighterTemplates(TemplateLibrary& library) {
    // The name tag is listed by itself because it is a separate object with its own
    // NetworkIdentity. The avatar is not listed.
    for (const Template& spawned : {humanTemplate(), botTemplate(), nameTagTemplate()}) library.add(spawned);
}

} // namespace tf
