#pragma once

#include "fighter/limb_contacts.h"

namespace tf {

class HingeJoint;
class KeyControl;
class RigidBody;

/// Keeps the ragdoll upright while the ground is near, by pulling the torso down and the head up, and lets
/// it go limp in the air. It also tells the other components what the body touches.
class GroundForceAI final : public ContactKeeper {
public:
    Ref<RigidBody> body;
    Ref<RigidBody> head;
    /// Where the short rays that look for footing start.
    Ref<GameObject> rbLt;
    Ref<GameObject> rbRt;
    float dist = 12.0f;
    /// The limbs whose hinges are sprung near the ground and come off at death.
    std::vector<Ref<GameObject>> playerParts;

    /// The ground is close below, and the hook does not hold the body.
    bool touchingGround = true;
    /// There is something to stand on.
    bool touchingObject = true;
    /// Some part touches the ground, in whatever direction.
    bool touchingWall = false;
    /// The upright force has finished ramping up.
    bool hasHit = true;
    bool grappled = false;
    bool dead = false;

private:
    void start() override;
    void update(float dt) override;
    void physicsStep(float dt) override;

    void balance(float dt);
    void setSprings();
    void findFooting();
    void ramp(float& progress, float slope);

    std::vector<Ref<HingeJoint>> playerPartsR;
    Ref<KeyControl> control_;
    float appliedForce = 0.0f;
    float counter = 0.0f;
    float counterO = 0.0f;
};

} // namespace tf
