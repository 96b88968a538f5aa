#pragma once

#include <BulletDynamics/ConstraintSolver/btSolverBody.h>
#include <BulletDynamics/ConstraintSolver/btSolverConstraint.h>

#include <vector>

namespace tf {

/// The solver's iterations over one group whose bodies all keep to the x-y plane, as every part of a fighter
/// and every weapon does. Such a body only moves along x and y and turns about z, or about y as well (a lying
/// weapon, to show its sides), so the other parts of its velocity stay zero throughout and the products with
/// them can be left out. The group's bodies and rows are copied into a form that holds only what is left: a
/// row takes 152 bytes where Bullet's takes 288, and a body 120 where Bullet's takes 488, so that a heap of
/// fighters, one island of thousands of rows, keeps more of itself in the processor's nearer caches through
/// its 40 passes a step. The rows are worked out in Bullet's own order and with its own arithmetic, so that
/// the motion is the same to the bit.
class PlanarGroup {
public:
    /// Bullet's pools of one group, as its setup leaves them.
    struct Pools {
        btAlignedObjectArray<btSolverBody>& bodies;
        btConstraintArray& joints;
        btConstraintArray& contacts;
        btConstraintArray& friction;
    };

    /// Whether what the solver does to a body keeps it to the plane: it moves along x and y and turns about y
    /// and z only, or the solver does not move it at all.
    static bool keepsToPlane(const btSolverBody& body);

    /// Copies the group in, with each joint row's own count of iterations.
    void load(const Pools& pools);
    /// Moves the bodies of deep contacts apart, without changing their velocities.
    void pushApart(int iterations, btScalar enough);
    /// One pass over the rows: the joints', while they have iterations left, then, for the first
    /// `contactIterations`, the contacts' and their friction's. Gives the largest square change.
    btScalar iterate(int iteration, int contactIterations);
    /// Copies what the iterations found back, for Bullet to finish the step with: the bodies' changes and the
    /// rows' impulses, which is all that its finish reads.
    void store(const Pools& pools) const;

private:
    struct Motion {
        btScalar x;
        btScalar y;
        btScalar turnY;
        btScalar turnZ;
    };
    struct Body {
        Motion velocity; ///< what the body's velocity changes by
        Motion push;     ///< how it is moved apart from deep contacts
        btScalar inverseMassX;
        btScalar inverseMassY;
        btScalar factorX;
        btScalar factorY;
        btScalar turnFactorY;
        btScalar turnFactorZ;
        bool moves;
    };
    /// One body's part in a row: the row's direction for it, its lever and its turn for a unit impulse.
    struct Side {
        btScalar normalX;
        btScalar normalY;
        btScalar leverY;
        btScalar leverZ;
        btScalar turnY;
        btScalar turnZ;
    };
    struct Row {
        btScalar target;
        btScalar softness;
        btScalar effectiveMass;
        btScalar lower;
        btScalar upper;
        btScalar applied;
        Side a;
        Side b;
        int bodyA;
        int bodyB;
    };
    /// What a friction row needs beyond its row: its share of the push of the contact that it belongs to.
    struct Grip {
        btScalar friction;
        int contact;
    };
    /// A contact deep enough to be pushed apart.
    struct Deep {
        btScalar target;
        btScalar applied;
        int contact;
    };

    static Row rowOf(const btSolverConstraint& row);
    /// `Upright` when a body of the group turns about y, which a fighter's parts never do.
    template <bool Upright, Motion Body::*motion>
    btScalar solve(Row& row, btScalar target, btScalar& applied, btScalar upper);
    template <bool Upright>
    void pushApartAs(int iterations, btScalar enough);
    template <bool Upright>
    btScalar iterateAs(int iteration, int contactIterations);

    std::vector<Body> bodies_;
    bool upright_ = false;
    std::vector<Row> joints_;
    std::vector<int> jointIterations_;
    std::vector<Row> contacts_;
    std::vector<Row> friction_;
    std::vector<Grip> grips_;
    std::vector<Deep> deep_;
};

} // namespace tf
