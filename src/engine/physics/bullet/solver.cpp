#include "engine/physics/bullet/solver.h"

#include "engine/physics/bullet/planar_rows.h"

namespace tf {

// Bullet chooses its ways of working out a row as it sets up a group, so the choice here comes after.
btScalar Solver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                              btPersistentManifold** manifolds, int numManifolds,
                                              btTypedConstraint** constraints, int numConstraints,
                                              const btContactSolverInfo& info, btIDebugDraw* drawer) {
    const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, drawer);
    // The pool holds the group's bodies and those of the static and kinematic objects that its rows touch.
    bool flat = true;
    for (int i = 0; i < m_tmpSolverBodyPool.size() && flat; ++i)
        flat = planar_rows::keepsToPlane(m_tmpSolverBodyPool[i]);
    setConstraintRowSolverGeneric(flat ? planar_rows::solveBounded : bounded_);
    setConstraintRowSolverLowerLimit(flat ? planar_rows::solvePush : push_);
    m_resolveSplitPenetrationImpulse = flat ? planar_rows::solveSplitPush : splitPush_;
    return result;
}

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
