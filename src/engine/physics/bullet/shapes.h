#pragma once

#include "engine/physics/collider.h"

class btCollisionShape;

namespace tf {

std::unique_ptr<btCollisionShape> makeShape(const Shape& shape, Vec3 scale);

} // namespace tf
