#pragma once

#include "combat/world_weapon.h"

namespace tf {

class RefrenceKeeper;
class ServerRefrenceKeeper;

/// A world weapon that a relay player can take. Each peer decides its own pickups: while the key is held all
/// weapons measure their distance, and then the nearest gives itself up.
class Pickup final : public LyingWeapon {
public:
    static constexpr int noWeapon = 99;

    float PickupDistance = 0.0f;

    /// It has been taken.
    SyncVar<bool> deactivated{this};
    SyncVar<int> WeaponIndex{this, noWeapon};

    void become(int index) override { WeaponIndex = index; }

private:
    void start() override { run(setUp()); }
    void update(float dt) override;
    void lateUpdate(float dt) override;
    void destroyed() override;

    Routine setUp();
    bool wanted() const;
    float& distance() const;
    void handOver();

    Ref<RefrenceKeeper> refrenceKeeper;
    Ref<ServerRefrenceKeeper> serverRefrenceKeeper;
    Ref<GameObject> Player;
    /// Its number on this peer, from 1; 0 until it is set up.
    int individualCount = 0;
};

/// Removes a weapon that a relay player has taken from every peer.
class DestroyGun final : public NetworkBehaviour {
public:
    /// (gun, id): counts only for a world weapon, whose number on the sender's peer is `id`.
    /// Rule for both: any; a gun that is no world weapon, or a count that names no pickup, changes nothing.
    Command<Ref<GameObject>, int> CmdDestroyGun{this, "CmdDestroyGun", &DestroyGun::removeEverywhere};

private:
    void removeEverywhere(const Ref<GameObject>& gun, int id);
    void removeHere(const Ref<GameObject>& gun, int id);

    Rpc<Ref<GameObject>, int> RpcDestroyGun{this, "RpcDestroyGun", &DestroyGun::removeHere};
};

/// Removes a world weapon from every peer.
class DestroyGunAI final : public NetworkBehaviour {
public:
    /// Counts only for a world weapon.
    /// Rule for both: any; a gun that is no world weapon changes nothing.
    Command<Ref<GameObject>> CmdDestroyGun{this, "CmdDestroyGun", &DestroyGunAI::removeEverywhere};

private:
    void removeEverywhere(const Ref<GameObject>& gun);
    void removeHere(const Ref<GameObject>& gun);

    Rpc<Ref<GameObject>> RpcDestroyGun{this, "RpcDestroyGun", &DestroyGunAI::removeHere};
};

} // namespace tf
