#pragma once

#include <BulletDynamics/ConstraintSolver/btSolverBody.h>
#include <BulletDynamics/ConstraintSolver/btSolverConstraint.h>

/// The solver's work on one row, for bodies that keep to the x-y plane, as every part of a fighter does. The
/// parts of their velocities that the plane rules out stay zero throughout, so the products with them are
/// left out; what is left is worked out in the order of Bullet's own, so that the motion is the same to the
/// bit.
namespace tf::planar_rows {

/// A joint's row, or a contact's friction, held between its lower and upper limits.
btScalar solveBounded(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row);
/// A contact's row, which can only push.
btScalar solvePush(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row);
/// The push apart of a deep contact, which moves the bodies without changing their velocities.
btScalar solveSplitPush(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row);

/// Whether what the solver does to a body keeps it to the plane: it moves along x and y and turns about z
/// only, or the solver does not move it at all.
bool keepsToPlane(const btSolverBody& body);

} // namespace tf::planar_rows
