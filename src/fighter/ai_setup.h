#pragma once

#include "engine/net/network_behaviour.h"
#include "engine/scene/template.h"

namespace tf {

class Collider;
class HealthAI;
class PlayerManagement;
class PosHUD;
class RefrenceKeeperAI;
class ShootAI;
class SpawnRocketAI;

/// The root of a fighter in a match. It sets the body up, counts it among the living, and on the local
/// player's body watches for the end of the match.
class AISetup final : public NetworkBehaviour {
public:
    std::vector<Ref<Collider>> colliders;
    Template nameTag;
    Ref<HealthAI> health;
    Ref<RefrenceKeeperAI> refrenceKeeper;
    Ref<ShootAI> shoot;
    /// On a human only.
    Ref<PosHUD> posHUD;

    /// The player object of the connection that owns this body.
    SyncVar<Ref<GameObject>> parent{this};
    SyncVar<bool> serverLocal{this};
    Command<> CmdSpawnName{this, "CmdSpawnName", &AISetup::spawnNameTag};

    /// The host's player object, which keeps the count of living fighters.
    Ref<PlayerManagement> playerManagement;

private:
    void start() override;
    void authorityGained() override;
    void update(float dt) override;
    void destroyed() override;

    void becomeLocalPlayer();
    void spawnNameTag();
    void keepCount();
    void checkForEnd();

    Ref<SpawnRocketAI> spawnRocket;
    bool ready = false;
    /// The end panels may open.
    bool started = false;
    /// The campaign level has been won.
    bool stop = false;
    bool dead = false;
    int count = 0;
    bool counted_ = false;
    bool tagged_ = false;
};

/// Makes the limbs of one body pass through each other.
void ignoreEachOther(const std::vector<Ref<Collider>>& colliders);

} // namespace tf
