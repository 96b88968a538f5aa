#pragma once

#include "engine/scene/component.h"
#include "shared/key_flags.h"

#include <array>
#include <optional>
#include <span>

namespace tf {

class Collider;
class Drawable;
class RigidBody;
struct Attacker;
struct Item;

/// Shows a muzzle flash for some frames.
Routine MuzzleOff(Ref<Drawable> flash, int frames);

/// What every hand-held gun does: pellets, bursts, recoil and the fumbling of a reload. It sits on the gun's
/// body, whose barrel points along +x.
class Gun : public Component {
public:
    Ref<GameObject> ragdoll;
    Ref<GameObject> bulletPosition;
    Ref<GameObject> recoilAdder; ///< The point of the gun at which recoil acts.
    Ref<Drawable> muzzleFlash;
    Ref<RigidBody> LeftHand;

    bool upsideDown = false;
    float fireRate = 2.1f; ///< Shots a second.
    /// Rounds in each slot of the inventory.
    std::array<int, slotCount> bulletsLeft{};

    /// Takes on a weapon's firing values.
    void equip(const Item& weapon);

protected:
    struct Discharge {
        int facing;
        int flashFrames;
        float recoilFactor;
    };

    /// One shot's projectiles, pushed with the item's impact divided by `impactPerStrength`. They hurt in the
    /// attacker's name, or nobody's for a shot that only shows where it lands.
    void firePellets(const Item& weapon, int impactPerStrength, std::span<const Ref<Collider>> shooter,
                     const std::optional<Attacker>& by);
    /// What follows the pellets: casing, spent round, flash, recoil, and the wait for the next shot.
    Routine finishShot(const Item& weapon, int& rounds, Discharge discharge);
    /// Counts a shot, and pauses after the last of a burst.
    void countBurst(const Item& weapon);
    void moveReloadHand(int facing, float dt);

    bool loopDown = true; ///< Ready for the next shot.
    bool burstOff = false;
    int burstCount = 0;

private:
    void kickBack(const Item& weapon, float factor);
    Routine BurstTracker(float burstTime);
    Routine ChangeReload(int facing);

    bool changeHandPos = false;
    float reloadRandomiser = 0.0f;
    int multiplier = 1;
};

} // namespace tf
