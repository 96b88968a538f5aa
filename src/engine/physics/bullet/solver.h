#pragma once

#include "engine/physics/bullet/planar_group.h"

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace tf {

/// Bullet's solver, whose iterations over a group whose bodies all keep to the plane, as a fighter's and a
/// weapon's do, are those of a `PlanarGroup`. A group with a body that leaves the plane is iterated over by
/// Bullet's own.
class Solver final : public btSequentialImpulseConstraintSolver {
private:
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                          btPersistentManifold** manifolds, int numManifolds,
                                          btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& info, btIDebugDraw* drawer) override;
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                               btPersistentManifold** manifolds, int numManifolds,
                                               btTypedConstraint** constraints, int numConstraints,
                                               const btContactSolverInfo& info,
                                               btIDebugDraw* drawer) override;

    /// Whether the group that was set up last keeps to the plane, and its compact copy for the iterations.
    bool planar_ = false;
    PlanarGroup group_;
};

} // namespace tf
