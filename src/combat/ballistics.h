#pragma once

#include "engine/core/math.h"
#include "engine/scene/ref.h"

#include <span>

// The physics of a shot. Each push is one frame's or one step's worth of force, many times over.
namespace tf {

class Collider;
struct Blow;
class GameObject;
class Random;
class RigidBody;
class Template;

/// How many pellets this shot has.
int pelletCount(Random& random, int bulletSplit);

struct Launch {
    Vec3 direction;
    float strength; ///< The share of the item's impact that it gets.
    float bloom;
};

/// Makes a projectile at the muzzle, carrying the blow, and sends it off. It passes through `shooter`; its
/// template says how long it lasts.
GameObject& launchPellet(const Template& bullet, const GameObject& muzzle, const Launch& launch,
                         const Blow& blow, std::span<const Ref<Collider>> shooter);

/// Throws a casing out of the top of the gun. `facing` is 1 for right and -1 for left.
GameObject& ejectCasing(const Template& shell, const GameObject& gun, const GameObject& muzzle, int facing);

struct Recoil {
    static constexpr int recoilPerStrength = 3;

    float strength; ///< The share of the item's recoil that it gets.
    float factor;
    bool upsideDown;
};

/// Pushes the body that `point` is on back along the barrel, and lifts the gun there.
void applyRecoil(RigidBody& gun, const GameObject& point, const Recoil& recoil);

/// From `from` to the aim point, stretched by a random factor: the force behind a punch or a throw.
Vec3 swingToward(Random& random, Vec3 from, Vec3 aim);

} // namespace tf
