/*
 * Works a solver group in three stages that depend on their order: `load` flattens the pools into
 * vectors, `pushApart` and `iterate` change only those copies, and `store` writes the results
 * back. Rows refer to bodies, and friction to contacts, by index, so the copies keep the pools'
 * order and the pools must not change in size or order before `store`. Both kinds of iteration go
 * through `solve`, which carries each row's running impulse from pass to pass. `load` also finds
 * out whether a moving body can turn about y, and that picks the template instance that the passes
 * run.
 */
#include "engine/physics/bullet/planar_group.h"

namespace tf {
namespace {

/// The impulse that a row adds, with its new total held to the limits.
btScalar clamped(btScalar change, btScalar& applied, btScalar lower, btScalar upper) {
    // The limits hold the total, not the single change, so a later pass may take back what an
    // earlier one gave. With 3 applied, a lower limit of 0 and a change of -5, the sum is -2: the
    // total becomes 0 and the change returned is -3, which is all that the bodies may receive.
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

} // namespace

// The factor about y is left unchecked here, since `load` looks at it to choose the form of the
// rows.
bool PlanarGroup::keepsToPlane(const btSolverBody& body) {
    return !body.m_originalBody || (body.m_linearFactor.z() == 0 && body.m_angularFactor.x() == 0);
}

PlanarGroup::Row PlanarGroup::rowOf(const btSolverConstraint& row) {
    const auto side = [](const btVector3& normal, const btVector3& lever, const btVector3& turn) {
        return Side{normal.x(), normal.y(), lever.y(), lever.z(), turn.y(), turn.z()};
    };
    // Filled by position, so this order must match the fields of `Row`.
    return {row.m_rhs,
            row.m_cfm,
            row.m_jacDiagABInv,
            row.m_lowerLimit,
            row.m_upperLimit,
            row.m_appliedImpulse,
            side(row.m_contactNormal1, row.m_relpos1CrossNormal, row.m_angularComponentA),
            side(row.m_contactNormal2, row.m_relpos2CrossNormal, row.m_angularComponentB),
            row.m_solverBodyIdA,
            row.m_solverBodyIdB};
}

void PlanarGroup::load(const Pools& pools) {
    // Clearing keeps the vectors' memory, so a later group that is no larger needs no new
    // allocation.
    bodies_.clear();
    upright_ = false;
    for (int i = 0; i < pools.bodies.size(); ++i) {
        btSolverBody& body = pools.bodies[i];
        const auto motion = [](const btVector3& linear, const btVector3& angular) {
            return Motion{linear.x(), linear.y(), angular.y(), angular.z()};
        };
        const bool moves = body.m_originalBody != nullptr;
        bodies_.push_back(
            {motion(body.internalGetDeltaLinearVelocity(), body.internalGetDeltaAngularVelocity()),
             motion(body.internalGetPushVelocity(), body.internalGetTurnVelocity()), body.m_invMass.x(),
             body.m_invMass.y(), body.m_linearFactor.x(), body.m_linearFactor.y(), body.m_angularFactor.y(),
             body.m_angularFactor.z(), moves});
        // One such body switches the whole group to the fuller form. A body that does not move is
        // left out, as `solve` never turns it, whatever its factor.
        upright_ = upright_ || (moves && body.m_angularFactor.y() != 0);
    }
    joints_.clear();
    jointIterations_.clear();
    for (int i = 0; i < pools.joints.size(); ++i) {
        joints_.push_back(rowOf(pools.joints[i]));
        jointIterations_.push_back(pools.joints[i].m_overrideNumSolverIterations);
    }
    contacts_.clear();
    deep_.clear();
    for (int i = 0; i < pools.contacts.size(); ++i) {
        const btSolverConstraint& contact = pools.contacts[i];
        contacts_.push_back(rowOf(contact));
        // The index leads back to the contact's row, whose directions the push shares, and to its
        // place in the pool. The push keeps a total of its own, apart from the contact's impulse.
        if (contact.m_rhsPenetration != 0)
            deep_.push_back({contact.m_rhsPenetration, contact.m_appliedPushImpulse, i});
    }
    friction_.clear();
    grips_.clear();
    for (int i = 0; i < pools.friction.size(); ++i) {
        friction_.push_back(rowOf(pools.friction[i]));
        grips_.push_back({pools.friction[i].m_friction, pools.friction[i].m_frictionIndex});
    }
}

// A row is the solver's innermost work, done 40 times a step, and so is worked out where it is called. The
// sums and products are Bullet's own, in its order, less those with the parts of the motion that the plane
// rules out.
template <bool Upright, PlanarGroup::Motion PlanarGroup::Body::*motion>
[[gnu::always_inline]] inline btScalar PlanarGroup::solve(Row& row, btScalar target, btScalar& applied,
                                                          btScalar upper) {
    // `motion` picks which of a body's two motions the row reads and changes: its velocity or its
    // push.
    Body& a = bodies_[row.bodyA];
    Body& b = bodies_[row.bodyB];
    const auto along = [](const Side& side, const Motion& of) {
        const btScalar turning =
            Upright ? side.leverY * of.turnY + side.leverZ * of.turnZ : side.leverZ * of.turnZ;
        return (side.normalX * of.x + side.normalY * of.y) + turning;
    };
    const auto apply = [](const Body& body, Motion& of, const Side& side, btScalar impulse) {
        if (!body.moves) return;
        of.x = of.x + side.normalX * body.inverseMassX * impulse * body.factorX;
        of.y = of.y + side.normalY * body.inverseMassY * impulse * body.factorY;
        if (Upright) of.turnY = of.turnY + impulse * body.turnFactorY * side.turnY;
        of.turnZ = of.turnZ + impulse * body.turnFactorZ * side.turnZ;
    };
    // Both bodies' speeds must be read before either is changed. With a target of 2, no softness,
    // an effective mass of 0.5 and speeds of 1 and 0, the change is 2 - 0.5 = 1.5.
    btScalar change = target - applied * row.softness;
    change -= along(row.a, a.*motion) * row.effectiveMass;
    change -= along(row.b, b.*motion) * row.effectiveMass;
    change = clamped(change, applied, row.lower, upper);
    apply(a, a.*motion, row.a, change);
    apply(b, b.*motion, row.b, change);
    // Dividing the effective mass out turns the impulse back into a speed, so that rows of light
    // and heavy bodies compare: 1.5 / 0.5 gives 3.
    return (btScalar(1) / row.effectiveMass) * change;
}

void PlanarGroup::pushApart(int iterations, btScalar enough) {
    // Chosen once here, outside the loops, so that no row has to test it.
    upright_ ? pushApartAs<true>(iterations, enough) : pushApartAs<false>(iterations, enough);
}

btScalar PlanarGroup::iterate(int iteration, int contactIterations) {
    return upright_ ? iterateAs<true>(iteration, contactIterations)
                    : iterateAs<false>(iteration, contactIterations);
}

template <bool Upright>
void PlanarGroup::pushApartAs(int iterations, btScalar enough) {
    for (int iteration = 0; iteration < iterations; ++iteration) {
        btScalar largest = 0;
        for (Deep& deep : deep_) {
            const btScalar change = solve<Upright, &Body::push>(contacts_[deep.contact], deep.target,
                                                                deep.applied, SIMD_INFINITY);
            largest = btMax(largest, change * change);
        }
        // `enough` is compared with a squared change, so a tolerance of 0.1 in speed is passed as
        // 0.01.
        if (largest <= enough || iteration >= iterations - 1) break;
    }
}

template <bool Upright>
btScalar PlanarGroup::iterateAs(int iteration, int contactIterations) {
    btScalar largest = 0;
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        // Joints may differ in their counts: one with 10 iterations is worked in passes 0 to 9 and
        // then keeps its impulse.
        if (iteration >= jointIterations_[i]) continue;
        Row& joint = joints_[i];
        const btScalar change =
            solve<Upright, &Body::velocity>(joint, joint.target, joint.applied, joint.upper);
        largest = btMax(largest, change * change);
    }
    // Past their count, contacts and friction keep their impulses and no longer weigh in the
    // result.
    if (iteration >= contactIterations) return largest;
    for (Row& contact : contacts_) {
        const btScalar change =
            solve<Upright, &Body::velocity>(contact, contact.target, contact.applied, SIMD_INFINITY);
        largest = btMax(largest, change * change);
    }
    // Friction holds up to its share of what its contact pushes with in this pass.
    for (std::size_t i = 0; i < friction_.size(); ++i) {
        const btScalar push = contacts_[grips_[i].contact].applied;
        // Without a push the friction row is passed over, and its total stays as it was.
        if (!(push > 0)) continue;
        Row& row = friction_[i];
        // The limits follow the push, so this must come after the contacts' loop. With a friction
        // of 0.5 and a push of 8 they are -4 and 4; if the push drops to 6 in the next pass, a
        // total of 4 is cut to 3 even when the row asks for no change.
        row.lower = -(grips_[i].friction * push);
        row.upper = grips_[i].friction * push;
        const btScalar change = solve<Upright, &Body::velocity>(row, row.target, row.applied, row.upper);
        largest = btMax(largest, change * change);
    }
    return largest;
}

void PlanarGroup::store(const Pools& pools) const {
    for (int i = 0; i < pools.bodies.size(); ++i) {
        const Body& from = bodies_[i];
        if (!from.moves) continue;
        btSolverBody& body = pools.bodies[i];
        // Only the four parts that were loaded are written; the others keep their values in the
        // pool.
        const auto motion = [](const Motion& of, btVector3& linear, btVector3& angular) {
            linear.setX(of.x);
            linear.setY(of.y);
            angular.setY(of.turnY);
            angular.setZ(of.turnZ);
        };
        motion(from.velocity, body.internalGetDeltaLinearVelocity(), body.internalGetDeltaAngularVelocity());
        motion(from.push, body.internalGetPushVelocity(), body.internalGetTurnVelocity());
    }
    for (int i = 0; i < pools.joints.size(); ++i) pools.joints[i].m_appliedImpulse = joints_[i].applied;
    for (int i = 0; i < pools.contacts.size(); ++i) pools.contacts[i].m_appliedImpulse = contacts_[i].applied;
    // Contacts that were not deep keep the push impulse that the pool already holds.
    for (const Deep& deep : deep_) pools.contacts[deep.contact].m_appliedPushImpulse = deep.applied;
    for (int i = 0; i < pools.friction.size(); ++i) pools.friction[i].m_appliedImpulse = friction_[i].applied;
}

} // namespace tf
