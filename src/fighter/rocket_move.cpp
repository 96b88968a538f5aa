/*
 * Flies an arrival pod toward its passenger's aim point until spaceDepressed is set, then blows it
 * up. Two routines start together: one brings up the sound, the other finds the passenger's parts
 * after a short delay, and until then steering, contacts and the tie do nothing. The flag lives in
 * the passenger's SpawnRocketAI, so a contact here opens the pod there.
 */
#include "fighter/rocket_move.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "fighter/spawn_rocket_ai.h"
#include "shared/listener.h"
#include "shared/names.h"

namespace tf {
namespace {

constexpr float ignitionDelay = 0.2f;
constexpr float topSpeed = 120.0f;
constexpr Loudness engineLoudness{0.35f};
constexpr Loudness explosionLoudness{.factor = 0.3f, .range = 600.0f};

} // namespace

void steerPod(RigidBody& pod, Vec3 target, float force, float dt) {
    // The push grows with the distance: 10 units away, with a force of 600 and a step of 0.02 s,
    // it is 120. At top speed the push stops, but nothing brakes the pod.
    if (glm::length(pod.velocity()) < topSpeed) pod.addForce(flat(target - pod.position()) * force * dt);
}

void pointAlongFlight(const RigidBody& pod) {
    const Vec3 velocity = pod.velocity();
    // A flight along (1, 1) gives 45 - 90 = -45 degrees, for a picture whose nose points up at
    // angle 0. A pod at rest keeps its angle.
    if (velocity.x != 0.0f && velocity.y != 0.0f) pod.object().setAngle(angleOf(velocity) - 90.0f);
}

Routine RocketMove::ignite() {
    co_await seconds(ignitionDelay);
    // The passenger may have gone during the wait.
    if (!ragdoll) co_return;
    MouseFollower = ragdoll->find(objects::aimPoint);
    rb = object().get<RigidBody>();
    spawnRocket = ragdoll->get<SpawnRocketAI>();
}

/// The pod opens at the end of the frame in which it links up, so an engine started only then would never be
/// heard: it roars from the first frame, as loud as the listener hears it.
Routine RocketMove::roar() {
    audioSource->volume = 0.0f;
    audioSource->loop = true;
    audioSource->play();
    while (!findListener(scene())) co_await nextFrame();
    done = false;
}

void RocketMove::update(float) {
    // The passenger's player has left.
    if (!ragdoll) return object().destroy();
    const Heard engine = heard(*this, engineLoudness);
    audioSource->volume = done ? 0.0f : engine.volume;
    audioSource->pan = engine.pan;
    if (spawnRocket && spawnRocket->ready && spawnRocket->spaceDepressed) tieToPassenger();
}

void RocketMove::lateUpdate(float) {
    if (spawnRocket && spawnRocket->ready && !spawnRocket->spaceDepressed) tieToPassenger();
}

void RocketMove::tieToPassenger() {
    // The side with authority moves the body to the pod; elsewhere the pod moves to the body,
    // whose position is the one to follow.
    if (spawnRocket->hasAuthority())
        ragdoll->setPosition(object().position());
    else
        object().setPosition(ragdoll->position());
}

void RocketMove::physicsStep(float dt) {
    if (!spawnRocket || !rb) return;
    if (!spawnRocket->spaceDepressed)
        steerPod(*rb, MouseFollower->position(), force, dt);
    else if (!done)
        explode();
    pointAlongFlight(*rb);
}

void RocketMove::explode() {
    // Played on the passenger's source, because the pod's own is muted by done and goes with the
    // wreck.
    ragdoll->get<AudioSource>()->playOneShot(explosion, heard(*this, explosionLoudness));
    done = true;
    rb->remove();
}

void RocketMove::contactBegan(const Contact& contact) {
    // Pods that touch each other do not burst.
    if (spawnRocket && contact.layer != layers::pod) spawnRocket->spaceDepressed = true;
}

} // namespace tf
