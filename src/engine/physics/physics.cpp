/*
 * Passes queries and steps on to the world, then hands out the contacts of a step once the
 * simulation has finished it.
 */
#include "engine/physics/physics.h"

#include "engine/physics/bullet/queries.h"

namespace tf {

Physics::Physics() : world_(std::make_unique<World>()) {}

// Defined here because unique_ptr needs the complete World to delete it, and the header only
// declares it.
Physics::~Physics() = default;

std::optional<RayHit> Physics::raycast(Vec3 from, Vec3 direction, float length, unsigned layerMask) {
    constexpr float farthest = 10000.0f;
    // Capping the length keeps an unlimited ray finite: infinity times a zero component of the
    // direction would be NaN.
    const Vec3 reach = normalized(direction) * std::min(length, farthest);
    if (length <= 0.0f || reach == Vec3{}) return {};
    return castRay(*world_, from, from + reach, layerMask);
}

std::vector<Ref<Collider>> Physics::overlapSphere(Vec3 centre, float radius, unsigned layerMask) {
    return collidersInSphere(*world_, centre, radius, layerMask);
}

void Physics::ignoreLayerPair(int a, int b) {
    world_->filter().ignoreLayerPair(a, b);
}

void Physics::step(float dt) {
    for (const ContactEvent& event : world_->step(dt)) {
        if (!event.receiver) continue;
        const auto& components = event.receiver->components();
        // By index: a handler may add components.
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component& component = *components[i];
            // Checked just before each call, since an earlier handler may have switched this
            // component off.
            if (!component.running()) continue;
            const auto handler = event.began ? &Component::contactBegan : &Component::contactEnded;
            component.guarded([&] { (component.*handler)(event.contact); });
        }
    }
}

double Physics::librarySeconds() const {
    return world_->librarySeconds();
}

} // namespace tf
