/*
 * Carries a grapple hook through its states: flying, stuck to a target, or being drawn back. A
 * subclass calls these steps from its own updates and reports the hold through setGrappled.
 * Collided and backTime tell it which forces to apply, and letGo ends the hook.
 */
#include "fighter/hook.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/render_grapple.h"
#include "shared/names.h"

namespace tf {

namespace {

bool thrownByLocalPlayer(GameObject& hand) {
    // Climbs from the line's start through its parents, since the name sits on an object further
    // up.
    for (Ref<GameObject> part = hand; part; part = part->parent())
        if (part->name() == objects::localPlayer) return true;
    return false;
}

} // namespace

void Hook::launch(const Throw& how) {
    constexpr float pushes = 20.0f;
    renderGrapple& rope = *object().get<renderGrapple>();
    rope.LHT = how.lineStart;
    rope.Setup(how.colour, thrownByLocalPlayer(*how.lineStart));
    hand = how.lineStart->parent();
    Setup(how.colour);
    // Without this the hook could bite its own thrower as it leaves the hand. Empty entries are
    // skipped.
    for (const Ref<Collider>& part : how.thrower)
        if (part) object().get<Collider>()->ignore(*part);
    rb->addForce(how.direction * how.force * clock().frameTime() * pushes);
}

void Hook::Setup(Color syncedC) {
    rend->material.setColor(Material::mainColor, syncedC);
}

Routine Hook::endTime(float flightTime) {
    co_await seconds(flightTime);
    if (!Collided) backTime = true;
}

bool Hook::bite(GameObject& target) {
    if (target.tag() == tags::noGrapple) {
        backTime = true;
        return false;
    }
    // Such a target still gives a hold, but pullTarget leaves it where it is, so only the hand is
    // pulled.
    if (target.tag() == tags::noAttract) attractable = false;
    hitTarg = target;
    Collided = true;
    if (onLocal) setGrappled(true);
    // Kinematic and parented to the target, the hook now moves with it instead of being driven by
    // forces.
    rb->setKinematic(true);
    object().setLayer(layers::stuckHook);
    object().setParent(target);
    rend->material = invisible;
    return true;
}

void Hook::pullTarget(float dt) {
    constexpr float force = 30000.0f;
    if (const auto target = hitTarg->get<RigidBody>(); target && attractable)
        target->addForce(normalized(flat(hand->position() - hitTarg->position())) * force * dt);
}

void Hook::drawBack(float force, float dt) {
    constexpr float catchDistance = 2.0f;
    const Vec3 homeward = -normalized(line());
    rb->addForce(homeward * force * dt);
    // It comes back so fast that it would step over the hand, and bite into whatever lies behind.
    const float stepTowardHand = std::max(glm::dot(rb->velocity(), homeward), 0.0f) * dt;
    // The catch radius grows by the distance covered in one step. At a speed of 150 toward the
    // hand and a dt of 0.02 that adds 3, so the hook is caught within 5 instead of 2.
    if (glm::distance(hand->position(), object().position()) < catchDistance + stepTowardHand) letGo();
}

void Hook::letGo() {
    if (onLocal) setGrappled(false);
    object().destroy();
}

} // namespace tf
