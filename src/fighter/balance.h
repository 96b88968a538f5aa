#pragma once

#include "fighter/limb_contacts.h"

namespace tf {

class RigidBody;

/// Keeps a ragdoll upright while the ground is near, by pulling the torso down and the head up.
class Balance : public ContactKeeper {
public:
    Ref<RigidBody> body;
    Ref<RigidBody> head;
    /// Where the short rays that look for footing start.
    Ref<GameObject> rbLt;
    Ref<GameObject> rbRt;
    float dist = 12.0f; ///< World units below the footing points within which ground counts as near.

    /// The ground is close below, and the hook does not hold the body.
    bool touchingGround = true;
    /// There is something to stand on.
    bool touchingObject = true;
    /// The upright force has finished ramping up.
    bool hasHit = true;
    bool grappled = false;

protected:
    void balance(float dt);
    void findFooting();

private:
    void ramp(float& progress, float slope);

    float appliedForce = 0.0f;
    float counter = 0.0f;
    float counterO = 0.0f;
};

} // namespace tf
