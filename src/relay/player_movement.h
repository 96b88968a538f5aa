#pragma once

#include "fighter/foot_probes.h"
#include "fighter/locomotion.h"
#include "relay/jet_state.h"
#include "relay/step_button.h"

namespace tf {

class groundForce;
class Shoot;
class SyncMoveState;

/// Walks, jumps, crouches and flies this peer's own ragdoll, straight from the keyboard.
class PlayerMovement final : public Locomotion, public JetFlames {
public:
    Ref<RigidBody> jetpack;
    bool hasJetPack = false;
    Ref<groundForce> groundforce;
    Ref<Shoot> shoot;
    /// Empty until the relay object has started.
    Ref<SyncMoveState> syncMoveState;

    bool jetOn = false;
    /// The steps that the jet has fired from its charge.
    int jetCounter = 0;

private:
    void update(float dt) override;
    void physicsStep(float dt) override;

    void readKeys();
    void walk(float stride);
    void report() const;
    void actOnFooting(float dt);
    void jump(float dt);
    void fly(float dt);
    void jetTimer();

    StepButton<Key> crouchKey_{Key::S};
    StepButton<Key> jumpKey_{Key::Space};
    /// The jet has charge.
    bool boostable = true;
};

/// A foot probe that is given its PlayerMovement.
template <bool Locomotion::*foot>
class LinkedFootProbe : public FootProbe {
public:
    Ref<PlayerMovement> playerMovement;

private:
    bool& standing() const final { return (*playerMovement).*foot; }
};

/// A foot probe that is given the object of its PlayerMovement.
template <bool Locomotion::*foot>
class SkeletonFootProbe : public FootProbe {
public:
    Ref<GameObject> animator;

private:
    bool& standing() const final { return (*animator->get<PlayerMovement>()).*foot; }
};

class checkGroundL final : public LinkedFootProbe<&Locomotion::groundHitL> {};
class checkGroundR final : public LinkedFootProbe<&Locomotion::groundHitR> {};
class checkGroundLAI final : public SkeletonFootProbe<&Locomotion::groundHitL> {};
class CheckGroundRAI final : public SkeletonFootProbe<&Locomotion::groundHitR> {};

} // namespace tf
