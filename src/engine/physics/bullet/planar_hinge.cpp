#include "engine/physics/bullet/planar_hinge.h"

#include <array>

namespace tf {
namespace {

/// A hinge whose frames are not offset gives three rows that hold its pivots together (along x, y and z), two
/// that hold its axes in line, and last one for its limit or its motor, if it has either.
constexpr int wholeRows = 6;
constexpr std::array actingRows{0, 1, 5};
constexpr int idleRows = wholeRows - static_cast<int>(actingRows.size());
constexpr int stride = 4;

/// The rows as the hinge writes them, for picking from. Left unset, as filling them cost as much as the
/// hinge's own work: it writes every angular part and error that is picked, and the limits and the mixing
/// of its turn row only when its flags or its limit ask for them. The linear parts are known.
struct Rows {
    std::array<btScalar, wholeRows * stride> linearA, angularA, linearB, angularB;
    std::array<btScalar, wholeRows * stride> error, mixing, lower, upper;
};

} // namespace

void PlanarHinge::getInfo1(btConstraintInfo1* info) {
    btHingeConstraint::getInfo1(info);
    if (info->m_numConstraintRows > 0) info->m_numConstraintRows -= idleRows;
}

void PlanarHinge::getInfo2(btConstraintInfo2* info) {
    Rows rows;
    constexpr int turn = actingRows.back() * stride;
    rows.mixing[turn] = info->cfm[0];
    rows.lower[turn] = info->m_lowerLimit[0];
    rows.upper[turn] = info->m_upperLimit[0];
    btConstraintInfo2 whole = *info;
    whole.rowskip = stride;
    whole.m_J1linearAxis = rows.linearA.data();
    whole.m_J1angularAxis = rows.angularA.data();
    whole.m_J2linearAxis = rows.linearB.data();
    whole.m_J2angularAxis = rows.angularB.data();
    whole.m_constraintError = rows.error.data();
    whole.cfm = rows.mixing.data();
    whole.m_lowerLimit = rows.lower.data();
    whole.m_upperLimit = rows.upper.data();
    btHingeConstraint::getInfo2(&whole);

    const bool turnRow = getSolveLimit() || getEnableAngularMotor();
    const int count = static_cast<int>(actingRows.size()) - (turnRow ? 0 : 1);
    for (int k = 0; k < count; ++k) {
        const int row = actingRows[k];
        const int from = row * stride;
        const int to = k * info->rowskip;
        const bool turns = row == actingRows.back();
        for (int axis = 0; axis < 3; ++axis) {
            // The rows that hold the pivots together pull along their own axis.
            const btScalar along = !turns && axis == row ? 1.0 : 0.0;
            info->m_J1linearAxis[to + axis] = along;
            info->m_J1angularAxis[to + axis] = rows.angularA[from + axis];
            if (info->m_J2linearAxis) info->m_J2linearAxis[to + axis] = along > 0.0 ? -1.0 : 0.0;
            if (info->m_J2angularAxis) info->m_J2angularAxis[to + axis] = rows.angularB[from + axis];
        }
        info->m_constraintError[to] = rows.error[from];
        info->cfm[to] = turns ? rows.mixing[from] : info->cfm[0];
        info->m_lowerLimit[to] = turns ? rows.lower[from] : info->m_lowerLimit[0];
        info->m_upperLimit[to] = turns ? rows.upper[from] : info->m_upperLimit[0];
    }
}

} // namespace tf
