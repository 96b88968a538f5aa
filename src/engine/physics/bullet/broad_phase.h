#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace tf {

/// Bullet's tree of boxes, searched for new pairs once in a step rather than in each of its substeps. Bodies
/// move little within a step, yet the search goes over every pair of overlapping boxes, which in a heap are
/// thousands. So that no pair is found late, the boxes of the searching substep reach as far as the bodies
/// will go, at their speed, by the end of the step.
class BroadPhase final : public btDbvtBroadphase {
public:
    /// Before each substep: whether it searches, and how long the step runs on after it.
    void beginSubstep(bool search, double restOfStep);

    void setAabb(btBroadphaseProxy* proxy, const btVector3& low, const btVector3& high,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

private:
    bool searching_ = true;
    double restOfStep_ = 0.0;
};

} // namespace tf
