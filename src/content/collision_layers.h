#pragma once

namespace tf {

class Physics;

/// Says which layers pass through each other.
void setUpCollisionLayers(Physics& physics);

} // namespace tf
