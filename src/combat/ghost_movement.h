#pragma once

#include "engine/net/network_behaviour.h"
#include "engine/scene/template.h"

namespace tf {

class Joystick;
class RigidBody;

/// What is left of a dead player: it carries their camera, and drifts where the action stick points.
class GhostMovement final : public NetworkBehaviour {
public:
    Ref<RigidBody> rb;
    float force = 200.0f; ///< Force units in every step, for each unit of the stick's deflection.
    Template cameraGO;
    /// The dead body.
    SyncVar<Ref<GameObject>> parent{this};

private:
    void authorityGained() override;
    void start() override;
    void physicsStep(float dt) override;

    void takeOverCamera();

    Ref<Joystick> joystick;
};

} // namespace tf
