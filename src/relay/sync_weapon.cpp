/*
 * Replays a remote fighter's shots, hooks and weapon switches on its placeholder. Commands raise
 * the matching RPC, and the replay methods behind the RPCs do the work; those for shots, switches
 * and new hooks skip the owner's peer. A switch has to come first, as it fills in the bloom,
 * impact and recoil that later shots use. Meanwhile the physics step keeps the gun aimed and
 * `multiplier` in line with the way it faces.
 */
#include "relay/sync_weapon.h"

#include "combat/aiming.h"
#include "combat/ballistics.h"
#include "combat/damage_dealer.h"
#include "combat/localise_transform.h"
#include "combat/weapon_catalogue.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "relay/grapple_activator.h"
#include "relay/identity.h"
#include "relay/relay_names.h"
#include "relay/shoot.h"

namespace tf {
namespace {

constexpr float impactPerStrength = 3.0f;
constexpr float pelletDepth = 0.1f;
constexpr float feltShareOfMass = 1.0f / 30.0f;
constexpr Span flippedAngles{90.0f, 270.0f};
constexpr Vec3 grip{0.8939499f, -2.0f, 0.0f};
constexpr Vec3 flippedGrip{0.8939499f, 2.0f, 0.0f};

} // namespace

void WeaponRelay::physicsStep(float) {
    // The poses of the models go with "Items", when this peer's own player dies.
    if (hasAuthority() || !AimSync || !HandHeldWeapon || !scene().first<LocaliseTransform>()) return;
    if (!shared<WeaponCatalogue>().containsWeapon(WeaponIndex)) return;
    aimHinge(*weapon->get<HingeJoint>(), *weapon->parent(), AimSync->position());

    const float angle = rotationManager->angle();
    // Both ends are excluded: 180 degrees flips the gun, exactly 90 or 270 does not.
    const bool flipped = angle > flippedAngles.min && angle < flippedAngles.max;
    multiplier = flipped ? -1 : 1;
    poseWeapon(shared<WeaponCatalogue>().item(WeaponIndex), *HandHeldWeapon, *bulletPositioner, flipped);
    WeaponHolder->get<HingeJoint>()->setConnectedAnchor(flipped ? flippedGrip : grip);
}

void WeaponRelay::replayShot(float damage) {
    if (hasAuthority() || !shared<WeaponCatalogue>().containsWeapon(WeaponIndex)) return;
    const Item& item = shared<WeaponCatalogue>().item(WeaponIndex);
    // An impact of 30 gives a launch strength of 10; before a switch has been replayed it is 0.
    const Launch launch{weapon->right(), impact / impactPerStrength, bloom};
    // Each pellet carries the full `damage`; it is not divided among them.
    for (int left = pelletCount(random(), item.bulletSplit); left > 0; --left) {
        GameObject& pellet =
            launchPellet(item.bullet, *bulletPositioner, launch, {.damage = damage}, ownParts());
        pellet.setPosition({Vec2(pellet.position()), pelletDepth});
    }
    ejectCasing(item.shell, *weapon, *bulletPositioner, multiplier);
    run(MuzzleOff(muzzleFlash->get<Drawable>(), Shoot::flashFrames));
    applyRecoil(*weapon->get<RigidBody>(), *recoilAdder,
                {recoil / Recoil::recoilPerStrength, Shoot::recoilFactor, multiplier != 1});
}

bool WeaponRelay::honestPellet(float damage) const {
    // NaN fails the first comparison, so it is refused as well.
    return damage > 0.0f && damage <= shared<WeaponCatalogue>().largestDamage();
}

bool WeaponRelay::shoots(int WI) const {
    return shared<WeaponCatalogue>().containsWeapon(WI);
}

void WeaponRelay::passOnSwitch(int WI) {
    WeaponIndex = WI;
    RpcSwitchWeapon(WI);
}

void WeaponRelay::replaySwitch(int WI) {
    if (hasAuthority()) return;
    const Item& item = shared<WeaponCatalogue>().item(WI);
    hold(item);
    fitGun(item, feltShareOfMass);
    bloom = item.bloom;
    impact = static_cast<float>(item.impact);
    recoil = static_cast<float>(item.recoil);
}

void WeaponRelay::replayHook(Vec3 dir, Color m_Color, const Ref<GameObject>&) {
    if (hasAuthority()) return;
    // Must precede the assignment, which would otherwise drop the handle to the earlier hook while
    // that hook is still in the scene.
    removeHook();
    grapple = scene().instantiate(grapplePrefab, flat(WeaponHolder->position()), WeaponHolder->rotation());
    // Normalised, so the length of the `dir` that was sent has no effect on the launch.
    grapple->get<Hook>()->launch({LHT, m_Color, normalized(dir), grappleActivator::launchForce, ownParts()});
}

void WeaponRelay::removeHook() {
    if (grapple) grapple->destroy();
}

const std::vector<Ref<Collider>>& SyncWeapon::ownParts() const {
    return object().find(relayObjects::placeholder)->get<IDKeeper>()->body;
}

} // namespace tf
