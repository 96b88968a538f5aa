#pragma once

#include "combat/weapon_mount.h"
#include "engine/core/color.h"
#include "engine/net/network_behaviour.h"
#include "engine/scene/template.h"

namespace tf {

class Collider;

/// Carries a ragdoll's shots, hooks and weapon switches to the other peers, which replay them on its
/// placeholder and keep that one's gun aimed.
class WeaponRelay : public NetworkBehaviour, public WeaponMount {
public:
    /// The placeholder's gun, on a hinge. Its parent is the pivot.
    Ref<GameObject> weapon;
    /// Where hooks start. Its hinge moves to the other side of the hand when the gun flips.
    Ref<GameObject> WeaponHolder;
    /// Its angle says which way the gun faces.
    Ref<GameObject> rotationManager;
    Ref<GameObject> recoilAdder;
    Template grapplePrefab;
    /// Where the hook's line starts.
    Ref<GameObject> LHT;
    /// Stands at the owner's aim point.
    Ref<GameObject> AimSync;

    SyncVar<int> WeaponIndex{this};

    /// Rule for both: a pellet's damage, above 0 and no more than the strongest item's.
    Command<float> CmdFire{this, "CmdFire", &WeaponRelay::passOnShot, &WeaponRelay::honestPellet};
    /// Rule for both: an item that shoots.
    Command<int> CmdSwitchWeaponIndex{this, "CmdSwitchWeaponIndex", &WeaponRelay::passOnSwitch,
                                      &WeaponRelay::shoots};
    /// (dir, m_Color, parent). Rule for both: an opaque colour.
    Command<Vec3, Color, Ref<GameObject>> CmdGrappleFire{this, "CmdGrappleFire", &WeaponRelay::passOnHook,
                                                         &WeaponRelay::honestHook};
    Command<> CmdGrappleKill{this, "CmdGrappleKill", &WeaponRelay::passOnRelease};

private:
    void physicsStep(float dt) override;
    /// What replayed pellets and hooks pass through.
    virtual const std::vector<Ref<Collider>>& ownParts() const = 0;

    bool honestPellet(float damage) const;
    bool shoots(int WI) const;
    bool honestHook(const Vec3&, const Color& m_Color, const Ref<GameObject>&) const {
        return m_Color.opaque();
    }
    void passOnShot(float damage) { RpcFire(damage); }
    void passOnSwitch(int WI);
    void passOnHook(Vec3 dir, Color m_Color, const Ref<GameObject>& parent) {
        RpcGrappleFire(dir, m_Color, parent);
    }
    void passOnRelease() { RpcGrappleKill(); }

    void replayShot(float damage);
    void replaySwitch(int WI);
    void replayHook(Vec3 dir, Color m_Color, const Ref<GameObject>& parent);
    void removeHook();

    Rpc<float> RpcFire{this, "RpcFire", &WeaponRelay::replayShot, &WeaponRelay::honestPellet};
    Rpc<int> RpcSwitchWeapon{this, "RpcSwitchWeapon", &WeaponRelay::replaySwitch, &WeaponRelay::shoots};
    Rpc<Vec3, Color, Ref<GameObject>> RpcGrappleFire{this, "RpcGrappleFire", &WeaponRelay::replayHook,
                                                     &WeaponRelay::honestHook};
    Rpc<> RpcGrappleKill{this, "RpcGrappleKill", &WeaponRelay::removeHook};

    // All 0 until a switch arrives.
    float bloom = 0.0f;
    float impact = 0.0f;
    float recoil = 0.0f;
    int multiplier = 1; ///< 1 facing right, -1 facing left.
    Ref<GameObject> grapple;
};

/// Its replays pass through the placeholder's numbered parts.
class SyncWeapon final : public WeaponRelay {
private:
    const std::vector<Ref<Collider>>& ownParts() const override;
};

class SyncWeaponAI final : public WeaponRelay {
public:
    std::vector<Ref<Collider>> playerParts;

private:
    const std::vector<Ref<Collider>>& ownParts() const override { return playerParts; }
};

} // namespace tf
