#pragma once

#include "engine/scene/game_object.h"

namespace tf {

struct ContactPoint {
    Vec3 position{};
    /// Points away from what was touched.
    Vec3 normal{};
};

/// What a body has begun, or ceased, to touch.
struct Contact {
    /// The other collider's object. At the end of a contact it may be gone.
    Ref<GameObject> other;
    /// Its layer when the contact began.
    int layer = 0;
    /// At least one at the beginning, none at the end.
    std::vector<ContactPoint> points;
};

} // namespace tf
