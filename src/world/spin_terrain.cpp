/*
 * Adds torque to its body until the body turns at the target speed.
 */
#include "world/spin_terrain.h"

#include "engine/physics/rigid_body.h"

namespace tf {

void SpinTerrain::physicsStep(float dt) {
    RigidBody& rb = *object().get<RigidBody>();
    const float sense = targetSpeed > 0 ? 1.0f : -1.0f;
    // Multiplying by sense serves both directions: for target -20, a spin of -5 gives 5 < 20 and
    // pushes on.
    if (rb.angularVelocity().z * sense < targetSpeed * sense)
        rb.addTorque(object().forward() * sense * amount * dt);
}

} // namespace tf
