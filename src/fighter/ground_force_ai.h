#pragma once

#include "fighter/balance.h"

namespace tf {

class HingeJoint;
class KeyControl;
struct Death;

/// A fighter's balance. It lets the body go limp in the air and fall apart at death, and tells the other
/// components what the body touches.
class GroundForceAI final : public Balance {
public:
    /// The limbs whose hinges are sprung near the ground and come off at death.
    std::vector<Ref<GameObject>> playerParts;

    /// Some part touches the ground, in whatever direction.
    bool touchingWall = false;
    bool dead = false;

    /// Lets go of the body at once, and switches off every spring below it when it falls limp.
    void fallApart(const Death& death);

private:
    void start() override;
    void update(float dt) override;
    void physicsStep(float dt) override;

    void setSprings();

    std::vector<Ref<HingeJoint>> playerPartsR;
    Ref<KeyControl> control_;
};

} // namespace tf
