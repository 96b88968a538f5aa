/*
 * Sends a thrown ability off along its own up axis and gives it two seconds to touch a body part.
 * A touch that counts starts the slowdown, which from then on decides when the object ends. The
 * timer and the slowdown share `collided`.
 */
#include "combat/ability_affector.h"

#include "engine/core/clock.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/player_movement_ai.h"
#include "shared/names.h"

namespace tf {

void AbilityAffector::start() {
    constexpr float pushes = 200.0f, flightTime = 2.0f;
    // One call stands for 200 pushes: a `startForce` of 10 in a frame of 0.02 s gives 10 * 0.02 *
    // 200 = 40.
    object().get<RigidBody>()->addForce(object().up() * startForce * clock().frameTime() * pushes);
    after(flightTime, [this] { expire(); });
}

/// One that has hit stays on unseen, to end its effect.
void AbilityAffector::expire() {
    if (!collided)
        object().destroy();
    else if (const Ref<SpriteRenderer> picture = object().get<SpriteRenderer>())
        picture->remove();
}

void AbilityAffector::contactBegan(const Contact& contact) {
    if (contact.layer == layers::bodyPart && abilityIndex == 0 && localRelay)
        run(slowDown(localRelay->get<PlayerMovementAI>()));
}

Routine AbilityAffector::slowDown(Ref<PlayerMovementAI> movement) {
    constexpr float slowSpeed = 10.0f, usualSpeed = 45.0f, duration = 10.0f;
    movement->maxSpeed = slowSpeed;
    // Set before the wait, so that the flight timer finds it and spares the object.
    collided = true;
    if (const Ref<GameObject> parent = object().parent()) object().setParent(parent->parent());
    co_await seconds(duration);
    // The fighter may have gone during the wait.
    if (movement) movement->maxSpeed = usualSpeed;
    object().destroy();
}

} // namespace tf
