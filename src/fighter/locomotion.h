#pragma once

#include "engine/scene/game_object.h"

namespace tf {

class Animator;
class RigidBody;

/// The triggers of the reference skeleton's animator.
namespace gait {
inline constexpr std::string_view walkRight = "WalkingR";
inline constexpr std::string_view walkLeft = "WalkingL";
inline constexpr std::string_view stand = "stand";
} // namespace gait

/// Sets one of those triggers and resets the others.
void setGait(Animator& animator, std::string_view trigger);

/// The pushes from which a ragdoll's walking, jumping and crouching are made. A `stride` is the walking force
/// over one step.
class Locomotion : public Component {
public:
    Ref<RigidBody> body;
    /// The body whose speed is limited and braked.
    Ref<RigidBody> Ragdoll;
    Ref<RigidBody> lFoot;
    Ref<RigidBody> rFoot;
    Ref<RigidBody> rLeg;
    Ref<Animator> anim;

    float walkForce = 40000.0f; ///< Force units a second.
    float jumpForce = 40000.0f; ///< Force units a second, for each of a jump's pushes.
    float maxSpeed = 45.0f;     ///< World units a second, beyond which walking pushes back.

    // Left, right and crouch are held.
    bool a = false;
    bool d = false;
    bool s = false;

    bool groundHitL = false;
    bool groundHitR = false;
    /// The hook was fired after the last movement key, so the fighter keeps its swing.
    bool grappleSince = false;

protected:
    static constexpr float crouchWeight = 30000.0f; ///< Force units a second, downward.

    bool moving() const { return a || d || spaceDepressed; }
    void suppressBraking(bool firing);
    void limitSpeed(float stride);
    void pushFeet(Vec3 forward, float stride);
    void brake(bool onGround, float stride);
    /// The whole push of a jump that has this share of the jumping force.
    float jumpPush(float share, float dt) const;
    /// The whole push on a foot that gets this share of each of a jump's pushes.
    float footKick(float share, float dt) const;
    void spreadFeet(float force);
    void crouch(float dt);
    void liftLeg(float dt);

    /// A jump is wanted.
    bool spaceDepressed = false;
    bool jumpable = true;
    /// The steps for which a crouch has spread the feet.
    int getDown = 0;

private:
    /// The fighter glides instead of braking.
    bool fire = false;
    bool keysTouched = false;
    /// When the fire-off timers run out, earliest first. Walking starts one in every step.
    std::vector<double> fireOffTimes_;
};

} // namespace tf
