#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"

namespace tf {

class Animator;
class GroundForceAI;
class RigidBody;
class ShootAI;

/// The triggers of the reference skeleton's animator.
namespace gait {
inline constexpr std::string_view walkRight = "WalkingR";
inline constexpr std::string_view walkLeft = "WalkingL";
inline constexpr std::string_view stand = "stand";
} // namespace gait

/// Turns the movement flags into forces on the ragdoll. Every peer runs it for every body.
class PlayerMovementAI final : public Component {
public:
    Ref<RigidBody> body;
    /// The body whose speed is limited and braked.
    Ref<RigidBody> Ragdoll;
    Ref<RigidBody> lFoot;
    Ref<RigidBody> rFoot;
    Ref<RigidBody> rLeg;
    /// Where a jump raises dust.
    Ref<GameObject> footL;
    Ref<GameObject> footR;
    /// Weighed down in the air, so that the fighter lands on them.
    std::vector<Ref<RigidBody>> downForceLimbs;
    Ref<GroundForceAI> groundforce;
    Ref<ShootAI> shoot;
    Ref<Animator> anim;
    Template jumpParticle;
    Ref<AudioSource> audioSource;
    AudioClip jump;
    float walkForce = 40000.0f;
    float jumpForce = 40000.0f;
    float maxSpeed = 45.0f;

    // Key flags.
    bool a = false;
    bool d = false;
    bool s = false;
    bool space = false;

    bool groundHitL = false;
    bool groundHitR = false;
    /// The hook was fired after the last movement key, so the fighter keeps its swing.
    bool grappleSince = false;

private:
    void physicsStep(float dt) override;

    void takeFlags();
    void suppressBraking();
    void limitSpeed(float stride);
    void walk(float stride);
    void brake(float stride);
    void setGait(std::string_view trigger);
    void kickOffWall(float stride);
    void actOnFooting(float dt);
    void groundJump(float dt);
    void wallJump(float dt);
    void leap(float share, float recovery, float dt);
    void spreadFeet(float force);
    void fall(float dt);
    bool wallToward(Vec3 direction) const;

    /// A jump is wanted. It waits while the body touches something, and is dropped in the air.
    bool spaceDepressed = false;
    bool jumpable = true;
    /// The steps for which a crouch has spread the feet.
    int getDown = 0;
    /// The fighter glides instead of braking.
    bool fire = false;
    bool keysTouched = false;
    /// When the fire-off timers run out, earliest first. Walking starts one in every step.
    std::vector<double> fireOffTimes_;
};

} // namespace tf
