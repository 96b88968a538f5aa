/*
 * Drives a fighter's hook from launch to release, on top of the shared behaviour in Hook. After
 * the start it flies until it bites something or its flight time runs out. A hook that holds pulls
 * hand and target together, and one that turned back is drawn to the hand. The e key lets go in
 * either state.
 */
#include "fighter/grapple_activator_ai.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "fighter/ground_force_ai.h"
#include "fighter/key_control.h"
#include "shared/listener.h"

namespace tf {
namespace {

constexpr float flightTime = 0.47f;
constexpr float flightSpeed = 100.0f;
constexpr float flightForce = 2000.0f;
/// The pull is stronger upward, so that a swing carries the fighter up.
constexpr Vec3 handPull{40000.0f, 80000.0f, 0.0f};
constexpr float slackLength = 5.0f;
constexpr float returnForce = 3600.0f;
constexpr Loudness launchLoudness{0.2f};
constexpr Loudness hitLoudness{0.5f};

} // namespace

void GrappleActivatorAI::start() {
    if (parent) control_ = parent->get<KeyControl>();
    audioSource->playOneShot(grappleSwoosh, heard(*this, launchLoudness));
    run(endTime(flightTime));
}

void GrappleActivatorAI::update(float) {
    if (control_ && control_->e) letGo();
}

void GrappleActivatorAI::contactBegan(const Contact& contact) {
    const bool held = bite(*contact.other);
    audioSource->playOneShot(held ? grappled : grappleFail, heard(*this, hitLoudness));
    if (held) scene().instantiate(particle, object().position());
}

void GrappleActivatorAI::physicsStep(float dt) {
    // The push follows the present direction of flight and stops once the hook is as fast as
    // flightSpeed.
    if (!backTime && !Collided && glm::length(rb->velocity()) < flightSpeed)
        rb->addForce(normalized(rb->velocity()) * flightForce * dt);
    if (!hand) return;

    // Within slackLength of the hand the line hangs loose and pulls neither end.
    if (Collided && glm::length(line()) > slackLength) pull(dt);
    if (backTime) drawBack(returnForce, dt);
}

void GrappleActivatorAI::pull(float dt) {
    // The product is taken per axis: a line direction of (0.6, 0.8) gives a force of (24000,
    // 64000) before dt.
    hand->get<RigidBody>()->addForce(normalized(line()) * handPull * dt);
    pullTarget(dt);
}

void GrappleActivatorAI::setGrappled(bool holding) {
    if (parent) parent->get<GroundForceAI>()->grappled = holding;
}

} // namespace tf
