#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "fighter/locomotion.h"

namespace tf {

class GroundForceAI;
class ShootAI;
struct Death;

/// Turns the movement flags into forces on the ragdoll. Every peer runs it for every body.
class PlayerMovementAI final : public Locomotion {
public:
    /// Where a jump raises dust.
    Ref<GameObject> footL;
    Ref<GameObject> footR;
    /// Weighed down in the air, so that the fighter lands on them.
    std::vector<Ref<RigidBody>> downForceLimbs;
    Ref<GroundForceAI> groundforce;
    Ref<ShootAI> shoot;
    Template jumpParticle;
    Ref<AudioSource> audioSource;
    AudioClip jump;
    AudioClip land;
    /// The flag of the jump key.
    bool space = false;

    /// The walking reference stops when the body falls limp.
    void stopWalking(const Death& death);

private:
    void physicsStep(float dt) override;

    void takeFlags();
    void walk(float stride);
    void kickOffWall(float stride);
    void actOnFooting(float dt);
    void groundJump(float dt);
    void wallJump(float dt);
    void leap(float share, float recovery, float dt);
    void fall(float dt);
    void hearLanding(float dt);
    bool wallToward(Vec3 direction) const;

    float airTime_ = 0.0f;
};

} // namespace tf
