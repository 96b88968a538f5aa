#include "engine/physics/bullet/solver.h"

namespace tf {

btScalar Solver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                              btPersistentManifold** manifolds, int numManifolds,
                                              btTypedConstraint** constraints, int numConstraints,
                                              const btContactSolverInfo& info, btIDebugDraw* drawer) {
    const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, drawer);
    // The compact copy solves the rows in the order of the pools, joints first, then contacts, then friction.
    constexpr int reorders = SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS;
    planar_ =
        (info.m_solverMode & reorders) == 0 && m_tmpSolverContactRollingFrictionConstraintPool.size() == 0;
    // The pool holds the group's bodies and those of the static and kinematic objects that its rows touch.
    for (int i = 0; i < m_tmpSolverBodyPool.size() && planar_; ++i)
        planar_ = PlanarGroup::keepsToPlane(m_tmpSolverBodyPool[i]);
    return result;
}

// As Bullet's own: the pushes apart of deep contacts first, then the passes, until the last or until nothing
// changes. Bullet's would also call each joint in each pass for an older way of solving it, which does
// nothing for ours.
btScalar Solver::solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                                   btPersistentManifold** manifolds, int numManifolds,
                                                   btTypedConstraint** constraints, int numConstraints,
                                                   const btContactSolverInfo& info, btIDebugDraw* drawer) {
    if (!planar_)
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyIterations(
            bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, drawer);
    const PlanarGroup::Pools pools{m_tmpSolverBodyPool, m_tmpSolverNonContactConstraintPool,
                                   m_tmpSolverContactConstraintPool,
                                   m_tmpSolverContactFrictionConstraintPool};
    group_.load(pools);
    if (info.m_splitImpulse) group_.pushApart(info.m_numIterations, info.m_leastSquaresResidualThreshold);
    const int iterations = btMax(m_maxOverrideNumSolverIterations, info.m_numIterations);
    for (int iteration = 0; iteration < iterations; ++iteration) {
        m_leastSquaresResidual = group_.iterate(iteration, info.m_numIterations);
        if (m_leastSquaresResidual <= info.m_leastSquaresResidualThreshold || iteration >= iterations - 1)
            break;
    }
    group_.store(pools);
    return 0;
}

} // namespace tf
