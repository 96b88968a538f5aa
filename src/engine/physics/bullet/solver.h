#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

namespace tf {

/// Bullet's solver, without the pass that each of its iterations makes over the joints for an older way of
/// solving them. That pass looks up both bodies of every joint and calls the joint, which does nothing unless
/// it is a cone twist; with 40 iterations a step and a dozen joints a fighter, it took about 3 % of a brawl.
/// Our joints are all hinges, whose rows the solver works on as before, so the motion is the same to the bit.
/// Its pushes apart of deep contacts visit only the contacts that are deep, where Bullet's visit every
/// contact in each iteration and hand back nothing for the rest: in a heap that was 3 % of the step.
/// A group whose bodies all keep to the plane, as a fighter's do, has its rows worked out in two dimensions.
class Solver final : public btSequentialImpulseConstraintSolver {
private:
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                          btPersistentManifold** manifolds, int numManifolds,
                                          btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& info, btIDebugDraw* drawer) override;
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                  btPersistentManifold** manifolds, int numManifolds,
                                  btTypedConstraint** constraints, int numConstraints,
                                  const btContactSolverInfo& info, btIDebugDraw* drawer) override;
    void solveGroupCacheFriendlySplitImpulseIterations(btCollisionObject** bodies, int numBodies,
                                                       btPersistentManifold** manifolds, int numManifolds,
                                                       btTypedConstraint** constraints, int numConstraints,
                                                       const btContactSolverInfo& info,
                                                       btIDebugDraw* drawer) override;

    /// Bullet's own ways of working out a row, for a group with a body that leaves the plane.
    btSingleConstraintRowSolver bounded_ = m_resolveSingleConstraintRowGeneric;
    btSingleConstraintRowSolver push_ = m_resolveSingleConstraintRowLowerLimit;
    btSingleConstraintRowSolver splitPush_ = m_resolveSplitPenetrationImpulse;
    /// The contacts of this substep that are deep enough to be pushed apart, in the solver's order.
    std::vector<const btSolverConstraint*> deep_;
};

} // namespace tf
