/*
 * Moves a thrown hook from flight to bite to release. A contact makes it bite, after which each
 * physics step pulls hand and target together while they are further apart than the slack; once
 * backTime is set, the step also draws the hook back. The state it acts on, such as Collided and
 * backTime, is held by Hook.
 */
#include "relay/grapple_activator.h"

#include "engine/input/input.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "relay/aim_shoot.h"
#include "relay/ground_force.h"

namespace tf {
namespace {

constexpr float flightTime = 0.75f;
constexpr float handPull = 30000.0f;
/// Measured to the origin of what the hook has hit.
constexpr float slackLength = 3.0f;
constexpr float returnForce = 90000.0f;

} // namespace

void grappleActivator::start() {
    run(endTime(flightTime));
}

void grappleActivator::update(float) {
    if (input().pressed(Key::E)) letGo();
}

void grappleActivator::contactBegan(const Contact& contact) {
    bite(*contact.other);
}

void grappleActivator::physicsStep(float dt) {
    // Its thrower has died or left.
    if (!hand) return object().destroy();
    // Collided is tested first, so the target is looked at only after a hit.
    if (Collided && glm::distance(hand->position(), hitTarg->position()) > slackLength) pull(dt);
    if (backTime) drawBack(returnForce, dt);
}

void grappleActivator::pull(float dt) {
    // The direction is normalised, so distance does not change the force: a step of 0.02 s gives
    // 30000 * 0.02 = 600.
    if (onLocal) hand->get<RigidBody>()->addForce(normalized(line()) * handPull * dt);
    pullTarget(dt);
}

void grappleActivator::letGo() {
    // The AimShoot found is this peer's own, so a replayed hook must not announce through it.
    if (const auto aimShoot = scene().first<AimShoot>(); aimShoot && onLocal) aimShoot->announceRelease();
    Hook::letGo();
}

void grappleActivator::setGrappled(bool holding) {
    if (const auto balance = scene().first<groundForce>()) balance->grappled = holding;
}

} // namespace tf
