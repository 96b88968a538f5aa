/*
 * Ray and sphere queries against a world, limited to the layers set in a mask.
 */
#pragma once

#include "engine/physics/bullet/world.h"

namespace tf {

std::optional<RayHit> castRay(World& world, Vec3 from, Vec3 to, unsigned layerMask);
std::vector<Ref<Collider>> collidersInSphere(World& world, Vec3 centre, float radius, unsigned layerMask);

} // namespace tf
