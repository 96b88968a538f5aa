#include "engine/physics/collider.h"

#include "engine/physics/bullet/world.h"

#include <algorithm>

namespace tf {

void Collider::setShape(Shape shape) {
    shape_ = std::move(shape);
    invalidate(true);
}

void Collider::ignore(Collider& other) {
    ignored_.emplace_back(other);
    invalidate(true);
}

void Collider::ignoreLayers(unsigned mask) {
    ignoredLayers_ |= mask;
    invalidate(true);
}

bool Collider::ignores(const Collider& other) const {
    return ((ignoredLayers_ >> other.object().layer()) & 1u) ||
           std::ranges::any_of(ignored_, [&](const Ref<Collider>& listed) { return listed.get() == &other; });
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
    needsRebuild_ |= rebuild;
    if (!std::exchange(queued_, true)) physics().world().queue(*this);
}

} // namespace tf
