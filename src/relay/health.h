#pragma once

#include "engine/net/network_behaviour.h"
#include "engine/scene/template.h"

namespace tf {

class Camera;

/// A relay player's health, and its death: the owner clears up, and then the server makes a ghost.
class Health final : public NetworkBehaviour {
public:
    Template Ghost;
    /// The ghost, on the server.
    Ref<GameObject> currentSpawn;

    SyncVar<float> health{this, 200.0f};
    /// The owner has cleared up.
    SyncVar<bool> localComplete{this};

    Command<> CmdLocalComplete{this, "CmdLocalComplete", &Health::noteClearedUp};
    /// Rule: an honest hit, as a fighter's.
    Command<float> CmdUpdateHealth{this, "CmdUpdateHealth", &Health::takeDamage, &Health::honestHit};
    Command<> CmdSpawn{this, "CmdSpawn", &Health::spawnGhost, Sender::host};
    // Rule for these two: any object; they count only for this player's own ghost or rotation holder, which
    // their handlers see to.
    Command<Ref<GameObject>> CmdDestroyOnServer{this, "CmdDestroyOnServer", &Health::discard};
    /// Trades the relay object for that object.
    Command<Ref<GameObject>> CmdAssignAuthority{this, "CmdAssignAuthority", &Health::moveInto};

private:
    void update(float dt) override;

    void clearUp();
    void noteClearedUp() { localComplete = true; }
    bool honestHit(float damage) const;
    void takeDamage(float damage) { health -= damage; }
    void spawnGhost();
    bool isOwn(const Ref<GameObject>& other) const;
    void discard(const Ref<GameObject>& gameObject);
    void moveInto(const Ref<GameObject>& identity);

    bool clearedUp_ = false;
    bool ghostSpawned_ = false;
};

/// Lets the aim point follow the mouse through a ghost's camera, once this peer owns the ghost.
class CamSwitchGhost final : public NetworkBehaviour {
public:
    Ref<Camera> cam;

private:
    void update(float dt) override;

    bool done = false;
};

} // namespace tf
