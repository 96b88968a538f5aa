/*
 * Assembles the physical ragdoll of the player at this peer and wires its components to one
 * another. The root gets the colours, the inventory and the arrival; the rig built below it gets
 * the gun, the movement, the balance and the aiming, in that order. The order matters because
 * later steps take references to, or look up, what earlier ones have added. The inventory reaches
 * the gun first and passes from there to the aiming.
 */
#include "content/relay/local_ragdoll.h"

#include "content/combat/fighter_combat.h"
#include "content/fighter/fighter_looks.h"
#include "content/fighter/fighter_movement.h"
#include "content/relay/relay_props.h"
#include "content/relay/relay_rig.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/drawable.h"
#include "frontend/update_ui.h"
#include "relay/aim_shoot.h"
#include "relay/colours.h"
#include "relay/ground_force.h"
#include "relay/player_movement.h"
#include "relay/refrence_keeper.h"
#include "relay/relay_names.h"
#include "relay/shoot.h"
#include "relay/spawn_rocket.h"
#include "relay/switch_weapon.h"
#include "shared/names.h"

namespace tf {
namespace {

/// This ragdoll's parts go by the names of their bones.
void nameParts(const FighterRig& rig) {
    for (const auto* limb : {&rig.rightArm, &rig.leftArm, &rig.rightLeg, &rig.leftLeg}) {
        limb->upper->setName(limb->upperBone->name());
        limb->lower->setName(limb->lowerBone->name());
    }
    rig.head->setName("Head");
    rig.jetpack->setName("Jetpack");
}

/// Components step in the order of their objects, and the torso's "in the air" must be the last state that a
/// step reports.
void putTorsoLast(const FighterRig& rig) {
    // The parent must be noted before the first move, after which parent() would give the
    // skeleton. Leaving the parent and coming back puts the torso at the end of its list of
    // children.
    const Ref<GameObject> root = rig.root->parent();
    rig.root->setParent(rig.skeleton);
    rig.root->setParent(root);
}

// Each half of each limb has a trigger type of its own, so the caller must pair the two types with
// the right limb; the compiler cannot notice a mix-up.
template <class Upper, class Lower>
void addOwnTriggers(const FighterRig::Limb& limb) {
    limb.upper->add<Upper>();
    limb.lower->add<Lower>();
}

void addOwnBalance(const FighterRig& rig, PlayerMovement& movement) {
    movement.groundforce = rig.root->add<groundForce>();
    fitBalance(rig, *movement.groundforce);
    addOwnTriggers<groundForceTriggerULRA, groundForceTriggerLLRA>(rig.rightArm);
    addOwnTriggers<groundForceTriggerULLA, groundForceTriggerLLLA>(rig.leftArm);
    addOwnTriggers<groundForceTriggerULRL, groundForceTriggerLLRL>(rig.rightLeg);
    addOwnTriggers<groundForceTriggerULLL, groundForceTriggerLLLL>(rig.leftLeg);
}

// The movement sits on the skeleton, while the two feet carry the ground checks that point back to
// it.
PlayerMovement& addMovement(const FighterRig& rig, Shoot& shoot) {
    auto& movement = rig.skeleton->add<PlayerMovement>();
    fitLocomotion(rig, movement);
    addFlames(rig, movement);
    movement.jetpack = rig.jetpack->get<RigidBody>();
    movement.hasJetPack = true;
    movement.shoot = shoot;
    rig.leftLeg.end->add<checkGroundL>().playerMovement = movement;
    rig.rightLeg.end->add<checkGroundR>().playerMovement = movement;
    return movement;
}

Shoot& addGun(const FighterRig& rig, RefrenceKeeper& inventory) {
    auto& switcher = rig.gun->add<SwitchWeapon>();
    auto& shoot = rig.gun->add<Shoot>();
    // Has to come before the muzzle flash is read from the switcher below, as the flash is part of
    // what it mounts.
    mountGun(rig, switcher);
    fitGun(rig, shoot);
    switcher.shoot = shoot;
    inventory.switchWeapon = switcher;
    shoot.recoilAdder = rig.weaponHand;
    shoot.muzzleFlash = switcher.muzzleFlash->get<Drawable>();
    // Looked up and not added, so the torso's identity must be in place before the gun is built.
    shoot.iDKeeper = rig.root->get<IDKeeper>();
    shoot.refrenceKeeper = inventory;
    shoot.looseMagazine = looseMagazineTemplate();
    return shoot;
}

// Comes last: it looks up the gun's SwitchWeapon and the torso's groundForce, and takes the recoil
// target and the inventory from `shoot`. The gun and the aiming end up referring to each other.
void addMouseAim(const FighterRig& rig, Shoot& shoot) {
    auto& aiming = rig.root->add<AimShoot>();
    fitAiming(rig, aiming);
    aiming.WeaponHand = rig.gun;
    aiming.recoilAdder = shoot.recoilAdder;
    aiming.grapplePrefab = relayHookTemplate(true);
    aiming.shoot = shoot;
    aiming.switchWeapon = rig.gun->get<SwitchWeapon>();
    aiming.refrenceKeeper = shoot.refrenceKeeper;
    aiming.GroundForce = rig.root->get<groundForce>();
    shoot.aimShoot = aiming;
}

} // namespace

GameObject& buildLocalRagdoll(GameObject& root, UpdateUI& hud) {
    root.add<ColourSetter>();
    auto& inventory = root.add<RefrenceKeeper>();
    inventory.updateUI = hud;
    auto& arrival = root.add<SpawnRocket>();
    arrival.rocket = ownPodTemplate();
    arrival.spaceDepressed = false;

    const FighterRig rig = buildRelayRig(root, relayObjects::ragdoll, layers::relayBody);
    nameParts(rig);
    putTorsoLast(rig);
    addIdentity(rig);
    addLooks(rig, "rookie");
    for (const Ref<GameObject>& part : paintedParts(rig)) part->add<Colouriser>();
    Shoot& shoot = addGun(rig, inventory);
    // The inner call runs first, since its result is an argument of the outer one; the balance can
    // then be stored in a movement that is already fitted.
    addOwnBalance(rig, addMovement(rig, shoot));
    addMouseAim(rig, shoot);
    return *rig.root;
}

} // namespace tf
