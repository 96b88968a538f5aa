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
    float mass = 0.0f;

    // The muzzle.
    Vec3 muzzlePosition{};
    Vec3 switchOffset{}; ///< Added while the fighter faces right.
    Vec3 muzzleFlashScale{3.77f, 10.0f, 0.0f};

    // The shot.
    Template bullet;
    Template shell;
    AudioClip shot;
    float damage = 0.0f;   ///< Of each pellet.
    float fireRate = 0.0f; ///< Shots a second.
    float bloom = 2.0f;
    int recoil = 0;
    int impact = 0;
    int bulletSplit = 1; ///< A shot has between half as many pellets and one fewer, and at least one.
    int burstSize = 0;
    float burstTime = 0.0f;

    // Ammunition.
    int magazineSize = 10;   ///< A magazine of one never runs out.
    int currentBullets = 10; ///< What it holds after it was thrown or dropped.
    bool mag = true;
    float reloadTime = 3.0f;
    AudioClip reload;

    bool special = false; ///< Bots fetch it even if they have one like it.
    bool heal = false;
};

} // namespace tf
