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

/// Rows laid out as the hinge writes them, for picking from.
struct Rows {
    std::array<btScalar, wholeRows * stride> linearA{}, angularA{}, linearB{}, angularB{};
    std::array<btScalar, wholeRows * stride> error{}, mixing{}, lower{}, upper{};
};

} // namespace

void PlanarHinge::getInfo1(btConstraintInfo1* info) {
    btHingeConstraint::getInfo1(info);
    if (info->m_numConstraintRows > 0) info->m_numConstraintRows -= idleRows;
}

void PlanarHinge::getInfo2(btConstraintInfo2* info) {
    Rows rows;
    rows.mixing.fill(info->cfm[0]);
    rows.lower.fill(info->m_lowerLimit[0]);
    rows.upper.fill(info->m_upperLimit[0]);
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
        const int from = actingRows[k] * stride;
        const int to = k * info->rowskip;
        for (int axis = 0; axis < 3; ++axis) {
            info->m_J1linearAxis[to + axis] = rows.linearA[from + axis];
            info->m_J1angularAxis[to + axis] = rows.angularA[from + axis];
            if (info->m_J2linearAxis) info->m_J2linearAxis[to + axis] = rows.linearB[from + axis];
            if (info->m_J2angularAxis) info->m_J2angularAxis[to + axis] = rows.angularB[from + axis];
        }
        info->m_constraintError[to] = rows.error[from];
        info->cfm[to] = rows.mixing[from];
        info->m_lowerLimit[to] = rows.lower[from];
        info->m_upperLimit[to] = rows.upper[from];
    }
}

} // namespace tf
