#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace tf {

/// A weapon or consumable, as its file in the folder "Items" describes it. Everybody shares the catalogue's.
struct Item {
    /// The name of every item that is no weapon: the bare hands, and whatever heals.
    static constexpr std::string_view noWeaponName = "Fists";
    static constexpr int bareHandsId = 100;

    bool isWeapon() const { return name != noWeaponName; }

    int id = 0;
    std::string name = "New Item";
    Sprite icon;

    // The model in the hand, and in the world.
    Template itemModel;
    Vec3 position{};
    Vec3 positionFlipped{};
    Vec3 scale{};
    Vec3 rotation{};
    Vec3 rotationFlipped{};
    int axisToFlip = 3; ///< 1 is x, 2 is y, 3 is z.
    Vec3 spawnPosition{};
    Vec3 spawnScale{};
    Vec3 spawnRotation{};
    float mass = 0.0f; ///< Of the gun in the hand, in the units of the fighter's own parts.

    // The muzzle.
    Vec3 muzzlePosition{};
    Vec3 switchOffset{}; ///< Added while the fighter faces right.
    Vec3 muzzleFlashScale{3.77f, 10.0f, 0.0f};

    // The shot.
    Template bullet;
    Template shell;
    AudioClip shot;
    float damage = 0.0f;    ///< Health that each pellet takes.
    float fireRate = 0.0f;  ///< Shots a second.
    float bloom = 2.0f;     ///< A pellet strays up to this far across the barrel for each unit along it.
    int recoil = 0;         ///< Kick, in thirds of a recoil strength (`Recoil::recoilPerStrength`).
    int impact = 0;         ///< Launch force: a share of it, as the gun divides it, times 100 force units.
    int bulletSplit = 1;    ///< A shot has between half as many pellets and one fewer, and at least one.
    int burstSize = 0;      ///< Shots in a burst; 0 fires without pause.
    float burstTime = 0.0f; ///< Seconds of pause after a burst.

    // Ammunition.
    int magazineSize = 10;   ///< A magazine of one never runs out.
    int currentBullets = 10; ///< What it holds after it was thrown or dropped.
    bool mag = true;
    float reloadTime = 3.0f; ///< Seconds.
    AudioClip reload;

    bool special = false; ///< Bots fetch it even if they have one like it.
    bool heal = false;
};

} // namespace tf
