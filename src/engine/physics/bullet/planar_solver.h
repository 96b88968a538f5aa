#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace tf {

/// Bullet's solver, with its step on one row of a joint or a contact done more cheaply between bodies held to
/// the x-y plane. Those gain no speed along z and no turn about x or y, so the terms of Bullet's step that
/// carry them are zero; they are left out, and the rest is worked out in Bullet's order, which keeps the
/// result the same to the bit. Rows with any other body go to Bullet's own step. Most of the solver's time is
/// spent there.
class PlanarSolver final : public btSequentialImpulseConstraintSolver {
private:
    // Bullet chooses its steps anew as it sets up each group, so they are replaced after that.
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                          btPersistentManifold** manifolds, int numManifolds,
                                          btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& info,
                                          btIDebugDraw* debugDrawer) override;
};

} // namespace tf
