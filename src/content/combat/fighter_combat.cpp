/*
 * Wires the combat components onto a finished ragdoll, given as a FighterRig. addCombat runs the
 * steps in a fixed order, because later ones read references that earlier ones stored: shooting
 * first, then aiming, health, inventory, footsteps and, for a bot, the brain. Shared references
 * such as the health and the muzzle flash are copied from the ShootAI. fitGun and fitAiming fill
 * in only fields of the base classes Gun and Aiming, so other components built on those can use
 * them too.
 */
#include "content/combat/fighter_combat.h"

#include "combat/aim_shoot_ai.h"
#include "combat/damage_dealer.h"
#include "combat/dust_maker.h"
#include "combat/health_ai.h"
#include "combat/item_check.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/shoot_ai.h"
#include "combat/spawn_item.h"
#include "combat/switch_weapon_ai.h"
#include "content/combat/effects.h"
#include "content/combat/weapons.h"
#include "content/fighter/grapple_hook.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/ai_target.h"
#include "fighter/ground_force_ai.h"
#include "fighter/player_control.h"
#include "fighter/player_movement_ai.h"
#include "fighter/spawn_rocket_ai.h"

namespace tf {
namespace {

constexpr float punchForce = 450.0f;
constexpr float punchDamage = 15.0f;
constexpr float throwForce = 240.0f;

// Needs the rig's root to carry its GroundForceAI and AudioSource already, since it only looks
// them up. The ShootAI it returns still lacks its health, its AimShootAI and its RefrenceKeeperAI,
// which later steps fill in.
ShootAI& addShooting(const FighterRig& rig, FighterKind kind) {
    auto& flash = rig.muzzle->addChild("MuzzleFlash").add<SpriteRenderer>(Sprite("effects/muzzle_flash"));
    flash.material = Material::invisible();
    flash.order = static_cast<int>(FighterLayer::hand);

    auto& shoot = rig.gun->add<ShootAI>();
    fitGun(rig, shoot);
    shoot.aim = rig.aim;
    shoot.recoilAdder = rig.gun->addChild("RecoilAdder");
    shoot.muzzleFlash = flash;
    shoot.lowerBody = rig.lowerBody->get<RigidBody>();
    shoot.playerParts = rig.colliders();
    shoot.groundForce = rig.root->get<GroundForceAI>();
    shoot.audioSource = rig.root->get<AudioSource>();
    shoot.punchParticle = effects::punchTrail();
    shoot.punch = AudioClip("fighter/punch");
    shoot.heal = AudioClip("gear/medkit");
    shoot.empty = AudioClip("gear/empty");
    shoot.punchForce = punchForce;
    // Bots and demo fighters both count as AI here.
    shoot.notAI = kind == FighterKind::human;

    // The order fixes the indices of LimbEnds: 0 is the right arm, 1 the left arm, 2 the right leg
    // and 3 the left leg.
    const std::array ends{rig.rightArm.end, rig.leftArm.end, rig.rightLeg.end, rig.leftLeg.end};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        shoot.LimbEnds[i] = ends[i]->get<RigidBody>();
        addDamageDealer(*ends[i]).damage = punchDamage;
    }
    return shoot;
}

// Runs after addShooting, whose recoil adder and ground force it reuses, so that both components
// work on the same objects.
AimShootAI& addAiming(const FighterRig& rig, ShootAI& shoot) {
    auto& aiming = rig.root->add<AimShootAI>();
    fitAiming(rig, aiming);
    aiming.aim = rig.aim;
    aiming.WeaponHand = rig.weaponHand;
    aiming.recoilAdder = shoot.recoilAdder;
    aiming.grapplePrefab = grappleHookTemplate();
    aiming.colliders = rig.colliders();
    for (const Ref<GameObject>& part : rig.posedParts())
        aiming.playerParts.push_back(part->get<HingeJoint>());
    aiming.GroundForce = shoot.groundForce;
    aiming.animator = rig.skeleton->get<PlayerMovementAI>();
    aiming.shoot = shoot;
    shoot.aimShoot = aiming;
    return aiming;
}

HealthAI& addHealth(const FighterRig& rig, FighterKind kind) {
    auto& health = rig.root->add<HealthAI>();
    health.isPlayer = kind == FighterKind::human;
    health.Ghost = ghostTemplate();
    health.deathExplode = effects::addDeathExplosion(*rig.root);
    health.audioSource = rig.root->get<AudioSource>();
    health.explosion = AudioClip("fighter/death");
    return health;
}

// The health must be set before this runs: the dropper and the picker copy shoot.health as it
// stands now, and would not see one set afterwards.
void addInventory(const FighterRig& rig, ShootAI& shoot, AimShootAI& aiming) {
    auto& switcher = rig.root->add<SwitchWeaponAI>();
    switcher.WeaponHand = rig.weaponHand;
    switcher.bulletPositioner = rig.muzzle;
    switcher.muzzleFlash = shoot.muzzleFlash->object();
    switcher.mass = rig.gun->get<RigidBody>();
    switcher.shoot = shoot;

    auto& keeper = rig.root->add<RefrenceKeeperAI>();
    keeper.switchWeapon = aiming.switchWeapon = switcher;
    shoot.refrenceKeeper = aiming.refrenceKeeper = keeper;
    keeper.audioSource = rig.root->get<AudioSource>();
    keeper.pickupSound = AudioClip("gear/pickup");
    keeper.switchSound = AudioClip("gear/switch");

    auto& dropper = rig.root->add<SpawnItem>();
    dropper.WeaponItem = worldWeaponTemplate();
    dropper.aim = rig.aim;
    dropper.force = throwForce;
    dropper.health = shoot.health;
    dropper.refrenceKeeper = keeper;
    // Closes the loop between keeper and dropper: the dropper needed the keeper first, so this
    // link has to wait until both exist.
    keeper.spawnItem = dropper;

    auto& picker = rig.root->add<ItemCheck>();
    picker.aim = rig.aim;
    picker.refrenceKeeper = keeper;
    picker.shoot = shoot;
    picker.spawnItem = dropper;
    picker.health = shoot.health;
}

void addFootsteps(const FighterRig& rig) {
    for (const auto& foot : {rig.leftLeg.end, rig.rightLeg.end}) {
        auto& maker = foot->add<DustMaker>();
        maker.particle = effects::dust();
        maker.foot = true;
        maker.audioSource = rig.root->get<AudioSource>();
        maker.footstep = AudioClip("fighter/footstep");
        maker.health = rig.root->get<HealthAI>();
    }
}

void addBrain(const FighterRig& rig) {
    // The brain sits on the aim object, while the components it works with are looked up on the
    // root. RefrenceKeeperAI and HealthAI are added by addInventory and addHealth, so this has to
    // follow them.
    auto& brain = rig.aim->add<AITarget>();
    brain.parent = rig.root;
    brain.weapon = rig.gun;
    brain.baseControl = rig.root->get<BaseControl>();
    brain.spawnRocket = rig.root->get<SpawnRocketAI>();
    brain.refrenceKeeper = rig.root->get<RefrenceKeeperAI>();
    brain.health = rig.root->get<HealthAI>();
}

} // namespace

void fitGun(const FighterRig& rig, Gun& gun) {
    gun.ragdoll = rig.root;
    gun.bulletPosition = rig.muzzle;
    gun.LeftHand = rig.leftArm.end->get<RigidBody>();
}

// The right arm works the gun and the left one the grapple: the left arm's upper and lower joints
// become GrappleArm and GrappleHand.
void fitAiming(const FighterRig& rig, Aiming& aiming) {
    aiming.location = rig.rightArm.upper;
    aiming.body = rig.root;
    aiming.target = rig.rightArm.upperBone;
    aiming.targetL = rig.leftArm.upperBone;
    aiming.RHT = rig.rightArm.lower;
    aiming.rotationGunManager = rig.rightArm.end;
    aiming.hinge = rig.gun->get<HingeJoint>();
    aiming.bulletPositioner = rig.muzzle;
    aiming.grappleLauncher = rig.grappleLauncher;
    aiming.LHTT = rig.leftArm.end;
    aiming.GrappleArm = rig.leftArm.upper->get<HingeJoint>();
    aiming.GrappleHand = rig.leftArm.lower->get<HingeJoint>();
}

void addCombat(const FighterRig& rig, FighterKind kind) {
    ShootAI& shoot = addShooting(rig, kind);
    AimShootAI& aiming = addAiming(rig, shoot);
    // A demo fighter can aim and shoot but gets no health or inventory, so its ShootAI and
    // AimShootAI are left without those references.
    if (kind != FighterKind::demo) {
        shoot.health = aiming.health = addHealth(rig, kind);
        addInventory(rig, shoot, aiming);
    }
    addFootsteps(rig);
    if (kind == FighterKind::bot) addBrain(rig);
}

} // namespace tf
