/*
 * Opens the arrival pods, the local ragdoll's own and the ones shown around placeholders. The
 * owner sets its flag and sends a command through its relay object; the server then sets the
 * synced flag and calls the other peers. Each update() acts on its flag once, so repeated
 * announcements do no harm. On placeholders, RocketPoint moves the pod and takes its direction
 * from a chaser that trails it.
 */
#include "relay/spawn_rocket.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "relay/colours.h"
#include "relay/relay_names.h"

namespace tf {
namespace {

constexpr float arrivalTime = 0.2f;
constexpr float wreckTime = 0.3f;

void tint(Ref<GameObject> pod, Color colour) {
    if (pod) pod->get<SpriteRenderer>()->color = colour;
}

} // namespace

void SpawnRocket::start() {
    board(object());
    // The later call repeats the announcement, which matters if the one at 0.2 seconds found no
    // relay object to send through.
    after(timeDeath, [this] { DepressSpace(); });
    after(arrivalTime, [this] {
        tint(rocketGO, colors::clear);
        DepressSpace();
    });
}

void SpawnRocket::DepressSpace() {
    spaceDepressed = true;
    const Ref<GameObject> localRelay = scene().find(relayObjects::ownRelay);
    if (!localRelay) return;
    SpawnRocketClient& others = *localRelay->get<SpawnRocketClient>();
    others.spaceDepressed = true;
    others.CmdDepressSpace();
}

void SpawnRocket::update(float) {
    if (!spaceDepressed || std::exchange(done, true)) return;
    burstOpen(wreckTime);
    rocketGO->get<RigidBody>()->setKinematic(false);
}

void SpawnRocketClient::start() {
    if (hasAuthority()) return;
    board(object());
    // Needs the pod that board() provides, and takes the second child as the passenger, so the
    // order of the children matters.
    rocketGO->get<RocketPoint>()->ragdoll = object().child(1);
    after(arrivalTime, [this] { tint(rocketGO, object().get<SyncColour>()->m_NewColor); });
}

void SpawnRocketClient::openEverywhere() {
    open();
    RpcDepressSpace();
}

void SpawnRocketClient::update(float) {
    // The test for a pod comes before the exchange, so an opening that arrives too early is not
    // used up and takes effect in a later frame.
    if (!spaceDepressed || !rocketGO || std::exchange(exploded, true)) return;
    burstOpen(wreckTime);
    rocketGO->get<RigidBody>()->setKinematic(true);
}

void RocketPoint::start() {
    const GameObject& velocity = scene().instantiate(velocityCreate, object().position());
    velocity.get<FollowRocket>()->parent = object();
    rb = velocity.get<RigidBody>();
}

void RocketPoint::physicsStep(float) {
    constexpr float noseAngle = 90.0f;
    // The passenger's player has left.
    if (!ragdoll) return object().destroy();
    object().setPosition(ragdoll->position());
    // At rest there is no direction, so the pod keeps its last angle. Travel at 90 degrees gives
    // an angle of 0.
    if (const Vec2 travel = rb->velocity(); travel != Vec2{}) object().setAngle(angleOf(travel) - noseAngle);
}

void FollowRocket::physicsStep(float dt) {
    if (!parent) return object().destroy();
    // The pull grows with the lag: 2 units behind, with force 10 and a step of 0.02, it is 0.4.
    rb->addForce(flat(parent->position() - rb->position()) * force * dt);
}

} // namespace tf
