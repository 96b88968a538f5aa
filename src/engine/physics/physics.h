#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"

#include <limits>
#include <optional>

namespace tf {

class World;

struct RayHit {
    Ref<GameObject> object; ///< The collider's.
    Vec3 point{};
    Vec3 normal{};
    float distance = 0.0f;
};

/// The simulation of one game, and the questions that can be put to it.
class Physics final {
public:
    static constexpr unsigned allLayers = ~0u;
    static constexpr float unlimited = std::numeric_limits<float>::infinity();
    /// How fast a body falls whose `gravityScale` is 1.
    static constexpr float gravity = 30.0f;

    Physics();
    ~Physics();

    /// The nearest hit. A ray skips a collider that it starts in; a length of zero or less misses.
    std::optional<RayHit> raycast(Vec3 from, Vec3 direction, float length, unsigned layerMask = allLayers);
    std::vector<Ref<Collider>> overlapSphere(Vec3 centre, float radius, unsigned layerMask = allLayers);

    /// All layers collide until told otherwise here, which must be before there are any colliders.
    void ignoreLayerPair(int a, int b);

    /// Integrates, moves the objects, and tells their components of contacts.
    void step(float dt);
    /// The real time spent inside the physics library so far, for benchmarks.
    double librarySeconds() const;

    /// For the physics components.
    World& world() { return *world_; }

private:
    std::unique_ptr<World> world_;
};

} // namespace tf
