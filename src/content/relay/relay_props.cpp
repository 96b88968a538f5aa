/*
 * Defines templates for the smaller objects around the relay ragdolls: hooks, arrival pods,
 * magazines, pickups, ghosts and rotation holders. Each template pairs a name with a builder that
 * furnishes an empty object when it is built. Variants share a builder: the two pods differ by one
 * component, the hooks by a flag, and the rotation holders by the component types given to a
 * function template.
 */
#include "content/relay/relay_props.h"

#include "content/combat/weapons.h"
#include "content/fighter/arrival_pod.h"
#include "content/fighter/grapple_hook.h"
#include "engine/net/network_identity.h"
#include "engine/net/network_transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "relay/grapple_activator.h"
#include "relay/health.h"
#include "relay/pickup.h"
#include "relay/relay_names.h"
#include "relay/rotation_holder.h"
#include "relay/spawn_rocket.h"
#include "shared/names.h"

namespace tf {
namespace {

void buildChaser(GameObject& root) {
    // Without gravity and with strong drag, the body moves only while something pushes it and soon
    // comes to rest.
    constexpr float mass = 0.01f, drag = 8.0f;
    auto& body = root.add<RigidBody>(mass);
    body.drag = drag;
    body.gravityScale = 0.0f;
    root.add<FollowRocket>().rb = body;
}

void buildWaitingPod(GameObject& pod) {
    buildPodShell(pod);
    // The shell brings the body along, so it must be built first. Being kinematic, the pod stays
    // where it is put and does not fall.
    pod.get<RigidBody>()->setKinematic(true);
}

void buildLooseMagazine(GameObject& root) {
    constexpr float mass = 0.5f;
    constexpr Vec3 size{0.5f, 0.9f, 1.0f};
    root.setLayer(layers::debris);
    root.add<RigidBody>(mass);
    root.add<Collider>(BoxShape{size});
    root.add<SpriteRenderer>(Sprite("projectiles/magazine"));
}

/// The ghost's rig shows the picture; this camera only says where in the world the mouse is.
void buildGhost(GameObject& root) {
    // Measured from the centre, so the view is 80 units high in all.
    constexpr float viewHalfHeight = 40.0f;
    ghostTemplate().build(root);
    auto& eye = root.add<Camera>();
    eye.orthographicSize = viewHalfHeight;
    // A disabled camera draws nothing, yet its position and size can still turn a point on the
    // screen into one in the world.
    eye.setEnabled(false);
    root.add<CamSwitchGhost>().cam = eye;
}

// Builds a tree of bare objects that stand for the parts of a rig and whose rotations are sent
// over the network. Writer and Reader are the component types that set a player's holder apart
// from an AI's.
template <class Writer, class Reader>
void buildHolder(GameObject& root) {
    constexpr float sendRate = 20.0f;
    root.setTag(relayTags::rotationHolder);
    for (const std::string limb : {"RA", "LA", "RL", "LL"})
        root.addChild("UL" + limb + "R").addChild("LL" + limb + "R");
    root.addChild("HeadR");
    root.addChild("JetpackR");
    // The path must match the names made in the loop: for "RA" they are "UL" + "RA" + "R" and,
    // beneath it, "LL" + "RA" + "R".
    root.find("ULRAR/LLRAR")->addChild("Rotation Gun Manager").addChild("Weapon");

    root.add<NetworkIdentity>();
    root.add<Writer>();
    root.add<Reader>();
    auto& transform = root.add<NetworkTransform>();
    // Taken only when the tree is complete, because the parts are picked out of it; a part added
    // later would not be among the rotations sent.
    const PoseParts pose = holderParts(root);
    transform.rotations.assign(pose.begin(), pose.end());
    transform.sendRate = sendRate;
}

} // namespace

Template relayHookTemplate(bool onLocal) {
    // The flag is captured by value, since the builder runs after this function has returned and
    // its parameter is gone.
    return {"RelayGrapple", [onLocal](GameObject& root) {
                // With this mass and drag the hook reaches about 50 before it is drawn back.
                constexpr float mass = 2.0f, drag = 3.8f;
                auto& hook = root.add<grappleActivator>();
                hook.onLocal = onLocal;
                furnishHook(hook, mass, drag);
            }};
}

Template ownPodTemplate() {
    return {"OwnPod", buildWaitingPod};
}

Template remotePodTemplate() {
    return {"RemotePod", [](GameObject& pod) {
                buildWaitingPod(pod);
                // A template within a template: the chaser is not built with the pod, but is left
                // to RocketPoint to create.
                pod.add<RocketPoint>().velocityCreate = {"PodChaser", buildChaser};
            }};
}

Template looseMagazineTemplate() {
    return {"LooseMagazine", buildLooseMagazine};
}

// Stands outside the unnamed namespace, so it can furnish an existing object directly as well as
// serve pickupTemplate.
void buildPickup(GameObject& root) {
    constexpr float reach = 15.0f;
    addLyingBody(root);
    root.add<Pickup>().PickupDistance = reach;
}

Template pickupTemplate() {
    return {"Pickup", buildPickup};
}

Template relayGhostTemplate() {
    return {"RelayGhost", buildGhost};
}

Template rotationHolderTemplate() {
    return {"RotHolder", buildHolder<SyncRotation, ReadRotation>};
}

Template rotationHolderAITemplate() {
    return {"RotHolderAI", buildHolder<SyncRotationAI, ReadRotationAI>};
}

} // namespace tf
