/*
 * Makes the demo fighter's body kinematic at the start, and undoes that when space is held, hiding
 * the notice too.
 */
#include "frontend/delete_disclaimer.h"

#include "engine/game.h"
#include "engine/physics/rigid_body.h"
#include "shared/names.h"

namespace tf {

void DeleteDisclaimer::update(float) {
    if (!input().held(Key::Space)) return;
    object().setActive(false);
    freezeFighter(false);
}

void DeleteDisclaimer::freezeFighter(bool frozen) {
    scene().find(objects::demoFighter)->get<RigidBody>()->setKinematic(frozen);
}

} // namespace tf
