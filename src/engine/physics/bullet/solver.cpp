#include "engine/physics/bullet/solver.h"

namespace tf {

btScalar Solver::solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                      btPersistentManifold** manifolds, int numManifolds,
                                      btTypedConstraint** constraints, int /*numConstraints*/,
                                      const btContactSolverInfo& info, btIDebugDraw* drawer) {
    constexpr int noOlderJoints = 0;
    return btSequentialImpulseConstraintSolver::solveSingleIteration(
        iteration, bodies, numBodies, manifolds, numManifolds, constraints, noOlderJoints, info, drawer);
}

// As Bullet's own, but a contact without a push, which Bullet would visit for a change of zero, is not
// visited.
void Solver::solveGroupCacheFriendlySplitImpulseIterations(
    btCollisionObject** /*bodies*/, int /*numBodies*/, btPersistentManifold** /*manifolds*/,
    int /*numManifolds*/, btTypedConstraint** /*constraints*/, int /*numConstraints*/,
    const btContactSolverInfo& info, btIDebugDraw* /*drawer*/) {
    if (!info.m_splitImpulse) return;
    deep_.clear();
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        const btSolverConstraint& contact = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[i]];
        if (contact.m_rhsPenetration != 0) deep_.push_back(&contact);
    }
    for (int iteration = 0; iteration < info.m_numIterations; ++iteration) {
        btScalar largestChange = 0;
        for (const btSolverConstraint* contact : deep_) {
            const btScalar change =
                resolveSplitPenetrationImpulse(m_tmpSolverBodyPool[contact->m_solverBodyIdA],
                                               m_tmpSolverBodyPool[contact->m_solverBodyIdB], *contact);
            largestChange = btMax(largestChange, change * change);
        }
        if (largestChange <= info.m_leastSquaresResidualThreshold || iteration >= info.m_numIterations - 1)
            break;
    }
}

} // namespace tf
