#pragma once

#include "engine/scene/game_object.h"

namespace tf {

class AimShootAI;
class ItemCheck;
class PlayerMovementAI;
class RefrenceKeeperAI;
class ShootAI;
class SpawnRocketAI;

/// The components of a body that act on key flags.
struct KeyReceivers {
    Ref<PlayerMovementAI> movement;
    Ref<AimShootAI> aimShoot;
    Ref<ShootAI> shoot;
    Ref<ItemCheck> itemCheck;
    Ref<RefrenceKeeperAI> refrenceKeeper;
    Ref<SpawnRocketAI> spawnRocket;

    /// Those that the body has.
    static KeyReceivers of(const GameObject& body);
    /// A name that is no flag changes nothing.
    void write(std::string_view key, bool state) const;
};

} // namespace tf
