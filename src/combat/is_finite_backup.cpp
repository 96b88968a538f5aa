/*
 * Puts an object back at the origin if its position exceeds a limit on some axis or is NaN, unless
 * it is a platform.
 */
#include "combat/is_finite_backup.h"

#include "engine/scene/game_object.h"

#include <glm/vector_relational.hpp>

namespace tf {

void IsFiniteBackup::lateUpdate(float) {
    const bool inside = glm::all(glm::lessThanEqual(glm::abs(object().position()), Vec3(x, y, z)));
    if (!isPlatform && !inside) object().setPosition({});
}

} // namespace tf
