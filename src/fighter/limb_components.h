#pragma once

#include "engine/scene/game_object.h"

namespace tf {

class GroundForceAI;
class HingeJoint;
class RigidBody;

/// Makes a limb's spring aim for the angle of its bone in the reference skeleton.
class HingeJointTarget final : public Component {
public:
    Ref<HingeJoint> hj;
    Ref<GameObject> target;
    bool invert = false;

private:
    void update(float dt) override;
};

/// Hands a limb over to a second hinge when its main one is slack or gone.
class HingeSwap final : public Component {
public:
    Ref<HingeJoint> hj;
    /// May be disabled, to spare the solver; it is enabled when the fighter dies.
    Ref<HingeJoint> hjFallBack;
    Ref<GroundForceAI> groundForce;

private:
    void update(float dt) override;
};

/// Puts limbs that a hard pull has shifted back onto their joints.
class FixArms final : public Component {
public:
    std::vector<Ref<GameObject>> limbs;

private:
    void start() override;
    void lateUpdate(float dt) override;

    std::vector<Vec3> initialPos;
};

/// Keeps an object from turning with its parent.
class KeepUpright final : public Component {
public:
    Ref<GameObject> target;

private:
    void update(float) override { target->setRotation(noRotation); }
};

/// Notes where a limb's hinge holds it.
class HoldLimb final : public Component {
public:
    Vec3 adder{};
    float z = -3.72529f;
    Vec3 location{};

private:
    void start() override;
};

/// Nudges a body in the direction from `player` to this object.
class PositionFollow final : public Component {
public:
    Ref<GameObject> player;
    Ref<RigidBody> rb;

private:
    void physicsStep(float dt) override;
};

/// Chooses the animation of its object.
class SetAnimation final : public Component {
public:
    int anim = 0;

private:
    void start() override;
};

// Markers without behaviour.
class KeepScale final : public Component {};
class BackFollow final : public Component {};
class PlayerColor final : public Component {};

} // namespace tf
