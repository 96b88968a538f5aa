/*
 * Defines three templates: a relay player's networked object, its AI counterpart, and the
 * fighter's body that goes with the latter. The two relay objects share the placeholder, a rig
 * whose torso is kinematic, and the fitting of the weapon; each then adds its own set of
 * synchronising components. Those components receive references into the rig, so the rig is always
 * built ahead of them. The served body is instead a fighter with balance, locomotion and combat of
 * its own. The builders run only when a template is built.
 */
#include "content/relay/relay_objects.h"

#include "combat/shoot_ai.h"
#include "combat/spawn_item.h"
#include "content/combat/fighter_combat.h"
#include "content/fighter/fighter_looks.h"
#include "content/fighter/fighter_movement.h"
#include "content/relay/relay_props.h"
#include "content/relay/relay_rig.h"
#include "engine/anim/animator.h"
#include "engine/net/network_identity.h"
#include "engine/net/network_transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "fighter/player_movement_ai.h"
#include "relay/colours.h"
#include "relay/health.h"
#include "relay/jet_state.h"
#include "relay/pickup.h"
#include "relay/player_setup.h"
#include "relay/relay_names.h"
#include "relay/rotation_holder.h"
#include "relay/spawn_rocket.h"
#include "relay/sync_move_state.h"
#include "relay/sync_weapon.h"
#include "shared/names.h"

namespace tf {
namespace {

constexpr std::string_view skin = "rookie";

/// A replayed gun's hinge is anchored two units to either side, in the frame of the hand. In a hand this
/// small that stays within the fist, whose picture moves to a child of full size.
void shrinkHand(FighterRig& rig) {
    // An anchor 2 units out in the hand's frame lies only 2 x 0.1 = 0.2 units away at full size.
    // The children are scaled by 10 in turn, and 10 x 0.1 brings them back to 1.
    constexpr float handScale = 0.1f;
    GameObject& hand = *rig.rightArm.end;
    hand.setLocalScale(Vec3(handScale));
    // The fist must be added before the loop, which enlarges it together with the children that
    // the hand already had.
    rig.rightArm.end = hand.addChild("Fist");
    for (GameObject* child : hand.children()) child->setLocalScale(Vec3(1.0f / handScale));
}

/// The torso is carried by the relay object and turned by the rotation holder; the limbs swing from it.
FighterRig addPlaceholder(GameObject& root) {
    constexpr float sendRate = 20.0f;
    root.add<NetworkIdentity>();
    root.add<NetworkTransform>().sendRate = sendRate;

    const FighterRig rig = buildRelayRig(root, relayObjects::placeholder, layers::relayPlaceholder);
    // Kinematic, so that gravity and the pull of the swinging limbs do not move the torso.
    rig.root->get<RigidBody>()->setKinematic(true);
    // Only this copy has its right hand redirected to the fist, for the looks. The returned rig
    // still names the real hand, to which the weapon's fitting refers; both share the same
    // objects, so the hand itself is shrunk for both.
    FighterRig shown = rig;
    shrinkHand(shown);
    addLooks(shown, skin);
    return rig;
}

// Takes the common base of SyncWeapon and SyncWeaponAI, so a change here reaches both kinds of
// relay object.
void fitWeaponRelay(const FighterRig& rig, WeaponRelay& relay) {
    mountGun(rig, relay);
    // One object fills all three roles, so turning or moving any of them turns or moves the gun.
    relay.weapon = relay.WeaponHolder = relay.rotationManager = rig.gun;
    // The recoil acts on the muzzle here, whereas the local ragdoll's Shoot is given the weapon
    // hand.
    relay.recoilAdder = rig.muzzle;
    relay.grapplePrefab = relayHookTemplate(false);
    relay.LHT = rig.leftArm.end;
}

void addLooksRelay(GameObject& root, const FighterRig& rig) {
    root.add<SyncColour>();
    for (const Ref<GameObject>& part : paintedParts(rig)) part->add<ColouriserSync>().parent = root;
    auto& jet = rig.jetpack->add<SyncJetState>();
    jet.parent = root;
    addFlames(rig, jet);
}

void addWeaponRelay(GameObject& root, const FighterRig& rig) {
    constexpr float throwForce = 30.0f;
    fitWeaponRelay(rig, root.add<SyncWeapon>());
    root.add<DestroyGun>();
    auto& dropper = root.add<SpawnItem>();
    dropper.WeaponItem = pickupTemplate();
    // Looked up once, while the object is being built, so the scene's mouse follower has to exist
    // before the relay object does.
    dropper.aim = root.scene().find(relayObjects::mouseFollower);
    dropper.force = throwForce;
}

void buildRelayObject(GameObject& root) {
    auto& setup = root.add<PlayerSetup>();
    setup.componentsToDisable = {root.add<PositionFollowTransform>()};
    const FighterRig rig = addPlaceholder(root);
    addIdentity(rig);
    addLooksRelay(root, rig);
    addWeaponRelay(root, rig);

    auto& moves = root.add<SyncMoveState>();
    moves.anim = rig.skeleton->get<Animator>();
    // The ID is looked up on the torso, which is why addIdentity has to run earlier.
    moves.childRag = rig.root->get<ID>();
    root.add<SpawnRotHolder>().RotHolder = rotationHolderTemplate();
    root.add<SpawnRocketClient>().rocket = remotePodTemplate();
    root.add<Health>().Ghost = relayGhostTemplate();
}

// Unlike the player's version, this one adds no identity, item dropper, arrival pod or health. Its
// setup and weapon components are handed the rig's colliders instead, and its movement component
// the posed parts and both arms.
void buildRelayObjectAI(GameObject& root) {
    const FighterRig rig = addPlaceholder(root);
    auto& setup = root.add<PlayerSetupAI>();
    setup.colliders = rig.colliders();
    setup.ragdollPlaceholder = rig.root;
    root.add<PositionFollowTransformAI>();
    root.add<SpawnRotHolderAI>().RotHolder = rotationHolderAITemplate();

    root.add<SyncColourAI>();
    for (const Ref<GameObject>& part : paintedParts(rig)) part->add<ColouriserSyncAI>();
    addFlames(rig, rig.jetpack->add<SyncJetStateAI>());

    auto& moves = root.add<SyncMoveStateAI>();
    moves.anim = rig.skeleton->get<Animator>();
    moves.playerParts = rig.posedParts();
    moves.playerArms = {rig.rightArm.upper, rig.rightArm.lower};
    moves.playerArmsGrapple = {rig.leftArm.upper, rig.leftArm.lower};

    auto& weapons = root.add<SyncWeaponAI>();
    fitWeaponRelay(rig, weapons);
    weapons.playerParts = rig.colliders();
    root.add<DestroyGunAI>();
}

void buildServedBody(GameObject& root) {
    root.add<NetworkIdentity>();
    root.add<ColourSetter>();
    const FighterRig rig = buildBelow(root, relayObjects::servedRagdoll, objects::skeleton);
    rig.aim->setParent(root);
    rig.rightArm.end->setName("Rotation Gun ManagerAI");
    rig.gun->setName("WeaponAI");
    // Its placeholder stands in the same spot.
    for (const Ref<Collider>& part : rig.colliders())
        part->ignoreLayers(1u << layers::bodyPart | 1u << layers::relayPlaceholder);

    rig.root->add<AudioSource>();
    addLooks(rig, skin);
    for (const Ref<GameObject>& part : paintedParts(rig)) part->add<Colouriser>();
    addBalance(rig);
    addLocomotion(rig);
    addCombat(rig, FighterKind::demo);
    // Both components are looked up and not added here, so this link can be made only after
    // addLocomotion and addCombat.
    rig.skeleton->get<PlayerMovementAI>()->shoot = rig.gun->get<ShootAI>();
}

} // namespace

Template relayObjectTemplate() {
    return {"Relay", buildRelayObject};
}

Template relayObjectAITemplate() {
    return {"RelayAI", buildRelayObjectAI};
}

Template servedBodyTemplate() {
    return {"ServedBody", buildServedBody};
}

} // namespace tf
