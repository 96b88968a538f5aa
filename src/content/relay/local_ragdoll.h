#pragma once

#include "engine/scene/game_object.h"

namespace tf {

class UpdateUI;

/// Makes `root` the ragdoll that this peer's player drives, and returns its torso. Its AimShoot has yet to be
/// given a camera.
GameObject& buildLocalRagdoll(GameObject& root, UpdateUI& hud);

} // namespace tf
