/*
 * Switches off collisions between pairs of layers in the physics engine, either by naming the
 * pairs to ignore or by naming the few layers that one layer may still touch.
 */
#include "content/collision_layers.h"

#include "engine/physics/physics.h"
#include "shared/names.h"

#include <algorithm>

namespace tf {

void setUpCollisionLayers(Physics& physics) {
    using namespace layers;
    constexpr int layerCount = 32;
    const auto ignore = [&](int layer, std::initializer_list<int> others) {
        for (const int other : others) physics.ignoreLayerPair(layer, other);
    };
    const auto touchOnly = [&](int layer, std::initializer_list<int> others) {
        for (int other = 0; other < layerCount; ++other)
            if (std::ranges::find(others, other) == others.end()) physics.ignoreLayerPair(layer, other);
    };

    ignore(projectile, {projectile, worldWeapon, flyingHook});
    ignore(flyingHook, {flyingHook, worldWeapon});
    // An empty list leaves no exception, so the layer ignores all 32, its own included.
    touchOnly(heldWeapon, {});
    touchOnly(stuckHook, {});
    for (const int layer : {pod, debris, ghost}) touchOnly(layer, {scenery, ground, support});
}

} // namespace tf
