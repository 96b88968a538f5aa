#include "fighter/grapple_activator_ai.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "fighter/ground_force_ai.h"
#include "fighter/key_control.h"
#include "shared/listener.h"
#include "shared/names.h"

namespace tf {
namespace {

constexpr float flightTime = 0.47f;
constexpr float flightSpeed = 100.0f;
constexpr float flightForce = 2000.0f;
/// The pull is stronger upward, so that a swing carries the fighter up.
constexpr Vec3 handPull{40000.0f, 80000.0f, 0.0f};
constexpr float targetPull = 30000.0f;
constexpr float slackLength = 5.0f;
constexpr float returnForce = 3600.0f;
constexpr float catchDistance = 2.0f;
constexpr Loudness launchLoudness{0.2f};
constexpr Loudness hitLoudness{0.5f};

} // namespace

void GrappleActivatorAI::Setup(Color syncedC) {
    rend->material.setColor(Material::mainColor, syncedC);
}

void GrappleActivatorAI::start() {
    if (parent) control_ = parent->get<KeyControl>();
    audioSource->playOneShot(grappleSwoosh, heardVolume(*this, launchLoudness));
    run(endTime());
}

Routine GrappleActivatorAI::endTime() {
    co_await seconds(flightTime);
    if (!Collided) backTime = true;
}

void GrappleActivatorAI::update(float) {
    if (control_ && control_->e) letGo();
}

void GrappleActivatorAI::contactBegan(const Contact& contact) {
    const bool refused = contact.other->tag() == tags::noGrapple;
    audioSource->playOneShot(refused ? grappleFail : grappled, heardVolume(*this, hitLoudness));
    if (refused)
        backTime = true;
    else
        stickTo(*contact.other);
}

void GrappleActivatorAI::stickTo(GameObject& target) {
    if (target.tag() == tags::noAttract) attractable = false;
    hitTarg = target;
    Collided = true;
    setGrappled(true);
    rb->setKinematic(true);
    object().setLayer(layers::stuckHook);
    object().setParent(target);
    scene().instantiate(particle, object().position());
    rend->material = invisible;
}

void GrappleActivatorAI::physicsStep(float dt) {
    if (!backTime && !Collided && glm::length(rb->velocity()) < flightSpeed)
        rb->addForce(normalized(rb->velocity()) * flightForce * dt);
    if (!hand) return;

    const Vec3 line = flat(object().position() - hand->position());
    if (Collided && glm::length(line) > slackLength) pull(normalized(line), dt);
    if (backTime) drawBack(normalized(line), dt);
}

void GrappleActivatorAI::pull(Vec3 direction, float dt) {
    hand->get<RigidBody>()->addForce(direction * handPull * dt);
    if (const auto target = hitTarg->get<RigidBody>(); target && attractable)
        target->addForce(normalized(flat(hand->position() - hitTarg->position())) * targetPull * dt);
}

void GrappleActivatorAI::drawBack(Vec3 direction, float dt) {
    rb->addForce(-direction * returnForce * dt);
    // It comes back so fast that it would step over the hand, and bite into whatever lies behind.
    const float stepTowardHand = std::max(glm::dot(rb->velocity(), -direction), 0.0f) * dt;
    if (glm::distance(hand->position(), object().position()) < catchDistance + stepTowardHand) letGo();
}

void GrappleActivatorAI::letGo() {
    setGrappled(false);
    object().destroy();
}

void GrappleActivatorAI::setGrappled(bool holding) {
    if (onLocal && parent) parent->get<GroundForceAI>()->grappled = holding;
}

} // namespace tf
