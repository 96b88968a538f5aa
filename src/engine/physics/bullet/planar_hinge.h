#pragma once

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

namespace tf {

/// A hinge about z between bodies that move only within the x-y plane and turn only about z. Of a hinge's
/// rows, the one along z and the two that keep the axes aligned cannot move such bodies, yet the solver
/// would still work through them in every iteration: this hinge hands it only the rows that can act. The
/// motion is the same as with the whole hinge. Its frames must not be offset (`setUseFrameOffset(false)`).
class PlanarHinge final : public btHingeConstraint {
public:
    using btHingeConstraint::btHingeConstraint;

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
};

} // namespace tf
