/*
 * Carries out what a fighter does without a gun in hand. Punch flings a limb and brackets the blow
 * with the start and end of a swing, while Heal waits before it adds health. Both clear `loopDown`
 * to hold back the next action; stopHealing sets it again whether a heal finishes or is abandoned.
 */
#include "combat/ballistics.h"
#include "combat/damage_dealer.h"
#include "combat/health_ai.h"
#include "combat/item_check.h"
#include "combat/shoot_ai.h"
#include "engine/core/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "fighter/ground_force_ai.h"
#include "shared/sync_data.h"

namespace tf {

Routine ShootAI::Punch() {
    constexpr float recovery = 0.3f, followThrough = 0.15f;
    play(punch, punchLoudness);
    loopDown = false;

    GameObject& limb = swingLimb().object();
    scene().instantiate(punchParticle, limb.position()).setParent(limb);
    const Ref<DamageDealer> dealer = limb.get<DamageDealer>();
    dealer->swing(attacker());

    co_await seconds(recovery);
    // The next punch may start 0.15 seconds before this swing ends; it takes another limb, as
    // nextFist has changed.
    loopDown = true;
    co_await seconds(followThrough);
    dealer->endSwing();
}

/// Flings a fist at the aim point if the fighter has something to push against, and else a foot.
RigidBody& ShootAI::swingLimb() {
    struct Strike {
        int firstLimb;
        float limbShare;
        float bodyShare;
    };
    constexpr Strike withFist{0, 1.0f, 1.0f / 1.5f};
    constexpr Strike withFoot{2, 1.0f / 2.0f, 1.0f / 3.0f};
    constexpr float pushes = 10.0f;

    const Strike strike = groundForce->touchingWall || groundForce->touchingObject ? withFist : withFoot;
    const Vec3 swing = swingToward(random(), object().position(), aim->position());
    const Vec3 force = swing * punchForce * clock().frameTime() * pushes;
    // Fists are 0 and 1, feet 2 and 3: a kick with nextFist at 1 uses limb 3.
    RigidBody& limb = *LimbEnds[strike.firstLimb + nextFist];
    limb.addForce(force * strike.limbShare);
    // The body is pushed back with two thirds of what the limb gets: for a force of 90, a fist
    // takes 90 and the body -60, a foot 45 and the body -30.
    lowerBody->addForce(-force * strike.bodyShare);
    nextFist = 1 - nextFist;
    return limb;
}

/// The server alone decides that a heal has worked, so that all peers agree on both the health and the slot.
Routine ShootAI::Heal() {
    constexpr float shareOfFullHealth = 1.0f / 3.0f;
    constexpr float healLoudness = 0.3f;
    healing = true;
    loopDown = false;
    const int attempt = ++attempt_;

    co_await seconds(1.0f / fireRate);
    if (attempt != attempt_) co_return;
    // Comes before the test for death, so that `loopDown` is set again either way.
    stopHealing();
    if (health->dead()) co_return;
    play(heal, healLoudness);
    if (!health->isServer()) co_return;
    health->health += static_cast<float>(shared<SyncData>().health) * shareOfFullHealth;
    ragdoll->get<ItemCheck>()->DestroyHealth();
}

void ShootAI::stopHealing() {
    healing = false;
    loopDown = true;
    ++attempt_;
}

} // namespace tf
