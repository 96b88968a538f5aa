/*
 * Creates the moving things of a shot and pushes them and the gun. The functions keep no state:
 * whoever calls them passes in the scene objects and numbers, and chance comes from a `Random`
 * handed in or from the body's own. Most forces are scaled by the frame time and applied many
 * times over, so a change to a push count changes the speed as much as a change to the force does.
 */
#include "combat/ballistics.h"

#include "combat/damage_dealer.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace tf {

int pelletCount(Random& random, int bulletSplit) {
    // The limit is drawn anew on each turn of the loop, which favours low counts. With a split of
    // 8 no limit is below 4, so there are at least 4 pellets, and from there each draw may end it.
    // A split of 0 or 1 still gives one.
    int count = 0;
    while (count < std::max(random.range(bulletSplit / 2, bulletSplit), 1)) ++count;
    return count;
}

GameObject& launchPellet(const Template& bullet, const GameObject& muzzle, const Launch& launch,
                         const Blow& blow, std::span<const Ref<Collider>> shooter) {
    constexpr int pushes = 20;
    constexpr float forcePerStrength = 100.0f;
    constexpr float sidewaysShareOfBloom = 1.0f / 360.0f;

    GameObject& pellet = muzzle.scene().instantiate(bullet, flat(muzzle.position()), muzzle.rotation());
    pellet.get<DamageDealer>()->fire(blow);
    Collider& collider = *pellet.get<Collider>();
    for (const Ref<Collider>& part : shooter)
        if (part) collider.ignore(*part);

    RigidBody& body = *pellet.get<RigidBody>();
    // A strength of 2 in a frame of 0.02 s gives 2 * 100 * 0.02 = 4 for each push, or 80 over all
    // twenty.
    const float force = launch.strength * forcePerStrength * body.clock().frameTime();
    // Drawn separately for each axis and push, so the strays partly cancel out over the twenty
    // pushes.
    const auto stray = [&] { return body.random().range(-launch.bloom, launch.bloom); };
    for (int push = 0; push < pushes; ++push)
        body.addForce((launch.direction + Vec3{stray() * sidewaysShareOfBloom, stray(), 0.0f}) * force);
    return pellet;
}

GameObject& ejectCasing(const Template& shell, const GameObject& gun, const GameObject& muzzle, int facing) {
    constexpr int pushes = 10;
    constexpr float belowBarrel = 0.3f;
    constexpr float upForce = 3000.0f, alongForce = 8000.0f;
    constexpr Span share{0.3f, 1.2f};

    const Vec3 breech{gun.position().x, muzzle.position().y - belowBarrel, 0.0f};
    GameObject& casing = gun.scene().instantiate(shell, breech, gun.rotation());
    const Ref<RigidBody> body = casing.get<RigidBody>();
    if (!body) return casing; // Some guns only breathe out smoke.

    // A gun that faces left is upside down and its up axis points to the ground; the negative sign
    // turns the casing's push upwards again.
    const float scale = static_cast<float>(facing) * body->clock().frameTime();
    for (int push = 0; push < pushes; ++push) {
        body->addForce(gun.up() * body->random().within(share) * upForce * scale);
        // This push and the next oppose each other with separate random shares. What remains is a
        // drift either way, at most (1.2 - 0.3) * 8000 = 7200 before scaling.
        body->addForce(-gun.right() * body->random().within(share) * alongForce * scale);
        body->addForce(gun.right() * body->random().within(share) * alongForce * scale);
    }
    return casing;
}

void applyRecoil(RigidBody& gun, const GameObject& point, const Recoil& recoil) {
    constexpr float pushes = 25.0f;
    constexpr float backForce = 50.0f, liftForce = 55.0f;

    const float scale = recoil.strength * recoil.factor * pushes * gun.clock().frameTime();
    point.nearest<RigidBody>()->addForce(-gun.object().right() * backForce * scale);
    // Applied at the point and not at the centre, so it also turns the gun. The sign changes for
    // an upside-down gun, to lift it still.
    gun.addForceAtPosition(gun.object().up() * (recoil.upsideDown ? -liftForce : liftForce) * scale,
                           point.position());
}

Vec3 swingToward(Random& random, Vec3 from, Vec3 aim) {
    constexpr Span effort{0.7f, 2.5f};
    // The distance is not normalised, so a farther aim point means more force: 4 units away gives
    // between 2.8 and 10.
    return flat(aim - from) * random.within(effort);
}

} // namespace tf
