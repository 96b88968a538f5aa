/*
 * Carries out the stages of a shot for a held gun. `firePellets` sends the projectiles,
 * `finishShot` handles casing, round, flash and recoil and then waits out the fire rate, and
 * `countBurst` adds a longer pause after a full burst. `loopDown` is raised when a wait is over,
 * and `burstOff` stays up throughout a burst's pause. `equip` must come first, since it sets the
 * rate that `finishShot` divides by.
 */
#include "combat/gun.h"

#include "combat/ballistics.h"
#include "combat/bullet_avoid.h"
#include "combat/damage_dealer.h"
#include "combat/item.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/drawable.h"
#include "shared/names.h"

namespace tf {
namespace {

/// The hanging platform that the body is above, if any.
Ref<BulletAvoidPlat> platformBelow(Physics& physics, const GameObject& body) {
    constexpr float reach = 65.0f;
    // Only the first ground below counts, so a platform beneath another floor is not found.
    const auto ground = physics.raycast(body.position(), axis::down, reach, layers::groundMask);
    if (!ground || ground->object->tag() != tags::noAttract) return {};
    return ground->object->get<BulletAvoidPlat>();
}

/// Whether the barrel pokes into, or through, a fighter or a wall.
bool barrelBlocked(Physics& physics, Vec3 grip, Vec3 muzzle) {
    // `groundMask` is already a mask, but `bodyPart` is a layer number and has to be shifted; the
    // shift binds before the `|`.
    constexpr unsigned solid = layers::groundMask | 1u << layers::bodyPart;
    const Vec3 barrel = flat(muzzle - grip);
    // The ray is as long as the barrel, so a wall just past the muzzle does not block.
    return physics.raycast(grip, normalized(barrel), glm::length(barrel), solid).has_value();
}

} // namespace

Routine MuzzleOff(Ref<Drawable> flash, int frames) {
    flash->material.setFloat(effectSwitch, 1.0f);
    // Counted in frames, so the flash is shorter at a higher frame rate.
    for (int frame = 0; frame < frames; ++frame) co_await endOfFrame();
    flash->material.setFloat(effectSwitch, 0.0f);
}

void Gun::equip(const Item& weapon) {
    fireRate = weapon.fireRate;
    burstCount = 0;
}

void Gun::firePellets(const Item& weapon, int impactPerStrength, std::span<const Ref<Collider>> shooter,
                      const std::optional<Attacker>& by) {
    // Kept whole: an impact of 50 at 3 per strength gives 16.
    const int strength = weapon.impact / impactPerStrength;
    const Launch launch{object().right(), static_cast<float>(strength), weapon.bloom};
    const Ref<BulletAvoidPlat> platform = platformBelow(physics(), *ragdoll);
    // A shot from the muzzle would start beyond whatever the barrel is pressed against.
    const bool pointBlank = barrelBlocked(physics(), object().position(), bulletPosition->position());
    const GameObject& origin = pointBlank ? object() : *bulletPosition;
    for (int left = pelletCount(random(), weapon.bulletSplit); left > 0; --left) {
        GameObject& pellet = launchPellet(weapon.bullet, origin, launch, {weapon.damage, by}, shooter);
        // Passes through the chains only if the projectile has `MissLinks` and the shooter is
        // above a hanging platform.
        if (const Ref<MissLinks> links = pellet.get<MissLinks>(); links && platform)
            links->Miss(platform->chainLinks);
    }
}

Routine Gun::finishShot(const Item& weapon, int& rounds, Discharge discharge) {
    ejectCasing(weapon.shell, object(), *bulletPosition, discharge.facing);
    // A magazine of one or less is not counted down here.
    if (weapon.magazineSize > 1) --rounds;
    run(MuzzleOff(muzzleFlash, discharge.flashFrames));
    kickBack(weapon, discharge.recoilFactor);
    // A rate of 10 waits 0.1 s. `weapon` and `rounds` are references, and their uses all come
    // before this wait; keep it so, as they may not outlive it.
    co_await seconds(1.0f / fireRate);
    loopDown = true;
}

void Gun::kickBack(const Item& weapon, float factor) {
    const int strength = weapon.recoil / Recoil::recoilPerStrength;
    applyRecoil(*object().get<RigidBody>(), *recoilAdder, {static_cast<float>(strength), factor, upsideDown});
}

void Gun::countBurst(const Item& weapon) {
    // A burst size of 0 means no bursts and leaves the count alone. With a size of 3, the third
    // shot starts the pause.
    if (weapon.burstSize != 0 && ++burstCount == weapon.burstSize) run(BurstTracker(weapon.burstTime));
}

Routine Gun::BurstTracker(float burstTime) {
    burstCount = 0;
    // `finishShot` may raise `loopDown` during this pause, so the pause needs a flag of its own.
    burstOff = true;
    co_await seconds(burstTime);
    burstOff = false;
    loopDown = true;
}

/// The free hand fiddles behind the gun.
void Gun::moveReloadHand(int facing, float dt) {
    constexpr float behindGun = 3.0f, belowBarrel = 0.3f;
    constexpr float pull = 5000.0f;
    // A new random height is drawn only once the last has been held for 0.1 s, which is also when
    // a change of facing takes effect.
    if (!changeHandPos) run(ChangeReload(facing));
    const Vec2 targetReload{object().position().x - behindGun * static_cast<float>(multiplier),
                            bulletPosition->position().y - belowBarrel + reloadRandomiser};
    // Each axis is limited by itself: an offset of (4, -0.5) becomes (1, -0.5), so the pull
    // weakens within one unit of the target.
    const Vec2 way = glm::clamp(targetReload - Vec2(LeftHand->position()), -1.0f, 1.0f);
    LeftHand->addForce(flat(way) * pull * dt);
}

Routine Gun::ChangeReload(int facing) {
    constexpr float holdTime = 0.1f;
    reloadRandomiser = random().range(-1.0f, 1.0f);
    multiplier = facing;
    changeHandPos = true;
    co_await seconds(holdTime);
    changeHandPos = false;
}

} // namespace tf
