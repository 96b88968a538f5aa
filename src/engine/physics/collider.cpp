/*
 * Notes changes to a collider and leaves regrouping or rebuilding to the world's next refresh.
 * Switching off is the exception: it detaches at once.
 */
#include "engine/physics/collider.h"

#include "engine/physics/bullet/world.h"

#include <algorithm>

namespace tf {

void Collider::setShape(Shape shape) {
    shape_ = std::move(shape);
    invalidate(true);
}

void Collider::ignore(Collider& other) {
    World& world = physics().world();
    const std::uint64_t id = world.idOf(other);
    world.idOf(*this);
    // Inserts in order and skips duplicates, because the binary search in ignores needs a sorted
    // list.
    if (const auto at = std::ranges::lower_bound(ignored_, id); at == ignored_.end() || *at != id)
        ignored_.insert(at, id);
    invalidate(true);
}

void Collider::ignoreLayers(unsigned mask) {
    ignoredLayers_ |= mask;
    invalidate(true);
}

bool Collider::ignores(const Collider& other) const {
    return ((ignoredLayers_ >> other.object().layer()) & 1u) ||
           (other.id_ != 0 && std::ranges::binary_search(ignored_, other.id_));
}

void Collider::switchedOn() {
    object().addPoseListener(*this);
    invalidate(true);
}

void Collider::switchedOff() {
    object().removePoseListener(*this);
    physics().world().detach(*this);
}

void Collider::poseChanged(Cause cause) {
    if (cause != Cause::simulated) invalidate(cause == Cause::reparented);
}

void Collider::invalidate(bool rebuild) {
    if (!running()) return;
    // A rebuild stays asked for even if later calls pass false, while queued_ keeps the collider
    // from entering the world's list twice.
    needsRebuild_ |= rebuild;
    if (!std::exchange(queued_, true)) physics().world().queue(*this);
}

} // namespace tf
