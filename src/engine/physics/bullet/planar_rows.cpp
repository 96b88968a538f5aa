#include "engine/physics/bullet/planar_rows.h"

namespace tf::planar_rows {
namespace {

struct Velocities {
    btVector3& linear;
    btVector3& angular;
};

Velocities velocitiesOf(btSolverBody& body) {
    return {body.internalGetDeltaLinearVelocity(), body.internalGetDeltaAngularVelocity()};
}

Velocities pushesOf(btSolverBody& body) {
    return {body.internalGetPushVelocity(), body.internalGetTurnVelocity()};
}

/// How fast a body closes along a row: its share of the row's relative velocity.
btScalar along(const btVector3& normal, const btVector3& lever, const Velocities& velocities) {
    return (normal.x() * velocities.linear.x() + normal.y() * velocities.linear.y()) +
           lever.z() * velocities.angular.z();
}

/// Adds an impulse along a row to what a body's velocity changes by, as the body's factors allow.
void apply(const btSolverBody& body, const btVector3& normal, const btVector3& turn, btScalar impulse,
           const Velocities& velocities) {
    if (!body.m_originalBody) return;
    btVector3& linear = velocities.linear;
    linear.setX(linear.x() + normal.x() * body.m_invMass.x() * impulse * body.m_linearFactor.x());
    linear.setY(linear.y() + normal.y() * body.m_invMass.y() * impulse * body.m_linearFactor.y());
    velocities.angular.setZ(velocities.angular.z() + impulse * body.m_angularFactor.z() * turn.z());
}

/// The impulse that the row adds, with its new total held to the limits.
btScalar clamped(btScalar change, btScalar& applied, btScalar lower, btScalar upper) {
    const btScalar sum = applied + change;
    if (sum < lower) {
        change = lower - applied;
        applied = lower;
    } else if (sum > upper) {
        change = upper - applied;
        applied = upper;
    } else {
        applied = sum;
    }
    return change;
}

/// One row's work on the velocities, or the pushes, that it changes.
btScalar solve(const btSolverBody& a, const Velocities& ofA, const btSolverBody& b, const Velocities& ofB,
               const btSolverConstraint& row, btScalar target, btScalar& applied, btScalar upper) {
    btScalar change = target - applied * row.m_cfm;
    change -= along(row.m_contactNormal1, row.m_relpos1CrossNormal, ofA) * row.m_jacDiagABInv;
    change -= along(row.m_contactNormal2, row.m_relpos2CrossNormal, ofB) * row.m_jacDiagABInv;
    change = clamped(change, applied, row.m_lowerLimit, upper);
    apply(a, row.m_contactNormal1, row.m_angularComponentA, change, ofA);
    apply(b, row.m_contactNormal2, row.m_angularComponentB, change, ofB);
    return (btScalar(1) / row.m_jacDiagABInv) * change;
}

} // namespace

// A row is the solver's innermost work, done 40 times a step: each is worked out in one piece.
[[gnu::flatten]] btScalar solveBounded(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return solve(a, velocitiesOf(a), b, velocitiesOf(b), row, row.m_rhs, row.m_appliedImpulse,
                 row.m_upperLimit);
}

[[gnu::flatten]] btScalar solvePush(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return solve(a, velocitiesOf(a), b, velocitiesOf(b), row, row.m_rhs, row.m_appliedImpulse, SIMD_INFINITY);
}

[[gnu::flatten]] btScalar solveSplitPush(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    if (row.m_rhsPenetration == 0) return 0;
    return solve(a, pushesOf(a), b, pushesOf(b), row, row.m_rhsPenetration, row.m_appliedPushImpulse,
                 SIMD_INFINITY);
}

bool keepsToPlane(const btSolverBody& body) {
    return !body.m_originalBody ||
           (body.m_linearFactor.z() == 0 && body.m_angularFactor.x() == 0 && body.m_angularFactor.y() == 0);
}

} // namespace tf::planar_rows
