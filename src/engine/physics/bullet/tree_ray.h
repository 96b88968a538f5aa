#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace tf {

/// A segment from `from` to `to`, for walking a tree of boxes along it.
class RaySegment final {
public:
    RaySegment(const btVector3& from, const btVector3& to) : from_(from) {
        const btVector3 along = to - from;
        for (int axis = 0; axis < 3; ++axis) {
            crosses_[axis] = along[axis] != 0.0;
            inverse_[axis] = crosses_[axis] ? 1.0 / along[axis] : 0.0;
        }
    }

    /// The fraction of the segment at which it enters the box, if it does so before `reach`.
    std::optional<btScalar> entersBox(const btDbvtAabbMm& box, btScalar reach) const {
        btScalar enter = 0.0;
        btScalar leave = reach;
        for (int axis = 0; axis < 3; ++axis) {
            const btScalar low = box.Mins()[axis] - from_[axis];
            const btScalar high = box.Maxs()[axis] - from_[axis];
            if (!crosses_[axis]) {
                if (low > 0.0 || high < 0.0) return std::nullopt;
                continue;
            }
            const btScalar a = low * inverse_[axis];
            const btScalar b = high * inverse_[axis];
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
            if (enter > leave) return std::nullopt;
        }
        return enter;
    }

private:
    btVector3 from_;
    /// One over the segment's extent along each axis that it runs along.
    btVector3 inverse_;
    std::array<bool, 3> crosses_{};
};

/// A box of the tree still to be opened, and where the segment enters it.
struct OpenBox {
    const btDbvtNode* node;
    btScalar enter;
};

/// Hands `visit` each leaf of the tree whose box the segment enters before `reach()`, a fraction of the
/// segment that the visits may lower as they find hits. The nearer of two boxes is opened first, so a ray
/// that meets something early leaves the rest of the tree alone, where a plain walk would open every box on
/// its way.
template <class Visit, class Reach>
void walkAlong(const btDbvtNode* root, const RaySegment& ray, std::vector<OpenBox>& stack, Visit&& visit,
               Reach&& reach) {
    if (!root) return;
    const auto rootEnter = ray.entersBox(root->volume, reach());
    if (!rootEnter) return;
    stack.assign(1, OpenBox{root, *rootEnter});
    while (!stack.empty()) {
        const OpenBox open = stack.back();
        stack.pop_back();
        const btScalar limit = reach();
        if (open.enter > limit) continue;
        if (open.node->isleaf()) {
            visit(*open.node);
            continue;
        }
        const auto entered = [&](const btDbvtNode* child) -> std::optional<OpenBox> {
            const auto enter = ray.entersBox(child->volume, limit);
            return enter ? std::optional<OpenBox>(OpenBox{child, *enter}) : std::nullopt;
        };
        std::optional<OpenBox> nearer = entered(open.node->childs[0]);
        std::optional<OpenBox> farther = entered(open.node->childs[1]);
        if (!nearer || (farther && farther->enter < nearer->enter)) std::swap(nearer, farther);
        // The stack gives back the last one first.
        if (farther) stack.push_back(*farther);
        if (nearer) stack.push_back(*nearer);
    }
}

} // namespace tf
