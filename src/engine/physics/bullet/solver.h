#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace tf {

/// Bullet's solver, without the pass that each of its iterations makes over the joints for an older way of
/// solving them. That pass looks up both bodies of every joint and calls the joint, which does nothing unless
/// it is a cone twist; with 40 iterations a step and a dozen joints a fighter, it took about 3 % of a brawl.
/// Our joints are all hinges, whose rows the solver works on as before, so the motion is the same to the bit.
class Solver final : public btSequentialImpulseConstraintSolver {
private:
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                  btPersistentManifold** manifolds, int numManifolds,
                                  btTypedConstraint** constraints, int numConstraints,
                                  const btContactSolverInfo& info, btIDebugDraw* drawer) override;
};

} // namespace tf
