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

} // namespace tf
