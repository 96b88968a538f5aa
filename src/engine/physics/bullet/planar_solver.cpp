#include "engine/physics/bullet/planar_solver.h"

namespace tf {
namespace {

/// Bullet's own steps, for rows that leave the plane.
struct BulletSteps {
    btSingleConstraintRowSolver bounded;
    btSingleConstraintRowSolver atLeast;
};

const BulletSteps& bulletSteps() {
    static const BulletSteps steps = [] {
        btSequentialImpulseConstraintSolver solver;
        return BulletSteps{solver.getScalarConstraintRowSolverGeneric(),
                           solver.getScalarConstraintRowSolverLowerLimit()};
    }();
    return steps;
}

/// A body that stands still has no factors worth the name, but it takes no impulse either.
bool inThePlane(const btSolverBody& body) {
    return !body.m_originalBody || (body.m_linearFactor.z() == 0.0 && body.m_angularFactor.x() == 0.0 &&
                                    body.m_angularFactor.y() == 0.0);
}

/// How fast the row's bodies already come together along it, through what this step has added.
inline btScalar speedAlong(const btVector3& normal, const btVector3& turn, const btSolverBody& body) {
    const btVector3& linear = body.m_deltaLinearVelocity;
    return (normal.x() * linear.x() + normal.y() * linear.y()) + turn.z() * body.m_deltaAngularVelocity.z();
}

/// Gives the body its share of the row's impulse, which only moves it along x and y and turns it about z.
inline void push(btSolverBody& body, const btVector3& normal, const btVector3& turn, btScalar impulse) {
    if (!body.m_originalBody) return;
    const btVector3& inverseMass = body.internalGetInvMass();
    body.m_deltaLinearVelocity.setX(body.m_deltaLinearVelocity.x() +
                                    normal.x() * inverseMass.x() * impulse * body.m_linearFactor.x());
    body.m_deltaLinearVelocity.setY(body.m_deltaLinearVelocity.y() +
                                    normal.y() * inverseMass.y() * impulse * body.m_linearFactor.y());
    body.m_deltaAngularVelocity.setZ(body.m_deltaAngularVelocity.z() +
                                     turn.z() * (impulse * body.m_angularFactor.z()));
}

/// Bullet's step on a row, less the terms that are zero in the plane: the impulse that the row asks for on
/// top of what it has, held within its bounds and given to both bodies. A row that only pushes has no upper
/// bound. One function for both kinds, so that its parts are worked in place.
template <bool bounded>
btScalar solveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    if (!inThePlane(a) || !inThePlane(b))
        return bounded ? bulletSteps().bounded(a, b, row) : bulletSteps().atLeast(a, b, row);
    btScalar impulse = row.m_rhs - btScalar(row.m_appliedImpulse) * row.m_cfm;
    const btScalar speedA = speedAlong(row.m_contactNormal1, row.m_relpos1CrossNormal, a);
    const btScalar speedB = speedAlong(row.m_contactNormal2, row.m_relpos2CrossNormal, b);
    impulse -= speedA * row.m_jacDiagABInv;
    impulse -= speedB * row.m_jacDiagABInv;

    const btScalar sum = btScalar(row.m_appliedImpulse) + impulse;
    if (sum < row.m_lowerLimit) {
        impulse = row.m_lowerLimit - row.m_appliedImpulse;
        row.m_appliedImpulse = row.m_lowerLimit;
    } else if (bounded && sum > row.m_upperLimit) {
        impulse = row.m_upperLimit - row.m_appliedImpulse;
        row.m_appliedImpulse = row.m_upperLimit;
    } else {
        row.m_appliedImpulse = sum;
    }

    push(a, row.m_contactNormal1, row.m_angularComponentA, impulse);
    push(b, row.m_contactNormal2, row.m_angularComponentB, impulse);
    return impulse * (1. / row.m_jacDiagABInv);
}

} // namespace

btScalar PlanarSolver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                                    btPersistentManifold** manifolds, int numManifolds,
                                                    btTypedConstraint** constraints, int numConstraints,
                                                    const btContactSolverInfo& info,
                                                    btIDebugDraw* debugDrawer) {
    const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
    setConstraintRowSolverGeneric(&solveRow<true>);
    setConstraintRowSolverLowerLimit(&solveRow<false>);
    return result;
}

} // namespace tf
