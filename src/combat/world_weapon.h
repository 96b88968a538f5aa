#pragma once

#include "engine/net/network_behaviour.h"
#include "engine/render/material.h"

namespace tf {

class RigidBody;
class Template;

/// What makes an object a weapon that lies in the world.
class LyingWeapon : public NetworkBehaviour {
public:
    Material WeaponMat;
    Ref<GameObject> WeaponModel;

    /// Says which item of the catalogue it is, before it is spawned.
    virtual void become(int index) = 0;

protected:
    /// Also moves the weapon below "Items".
    void buildModel(int index);
};

/// Says which item a weapon lying in the world is, and builds its model on every peer.
class WeaponIndexHolder final : public LyingWeapon {
public:
    static constexpr int notArrived = 9999;
    /// How long a weapon lies in a supply-drop match, and so how often new ones come.
    static constexpr float supplySeconds = 30.0f;

    SyncVar<int> WeaponIndex{this, notArrived};

    /// Whether it is an item of the catalogue that nobody has taken yet.
    bool available() const;
    void GetModel() { buildModel(WeaponIndex); }
    void become(int index) override { WeaponIndex = index; }

private:
    void start() override { run(live()); }
    Routine live();
};

/// The ammunition in a weapon lying in the world.
class BulletsLeft final : public NetworkBehaviour {
public:
    SyncVar<int> bullets{this, 0};
};

/// Keeps a lying weapon hovering and turning above the ground.
class FloatWeapon final : public Component {
public:
    Ref<RigidBody> rb;

private:
    void physicsStep(float dt) override;
    float lift() const;
};

/// Makes a world weapon below `parent`, ready for the server to spawn.
GameObject& createWorldWeapon(const Template& source, GameObject& parent, Vec3 position, int index,
                              int bullets);

} // namespace tf
