#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"

namespace tf {

class RigidBody;
class SpawnRocketAI;

/// The arrival pod: its engine, its steering, its explosion, and the tie between it and its passenger.
class RocketMove final : public Component {
public:
    float force = 600.0f; ///< Force units a second for each world unit to the target.
    Ref<AudioSource> audioSource;
    AudioClip explosion;
    /// The passenger's root.
    Ref<GameObject> ragdoll;

private:
    void start() override {
        run(roar());
        run(ignite());
    }
    void update(float dt) override;
    void lateUpdate(float dt) override;
    void physicsStep(float dt) override;
    void contactBegan(const Contact& contact) override;

    Routine ignite();
    Routine roar();
    void tieToPassenger();
    void explode();

    Ref<GameObject> MouseFollower;
    Ref<RigidBody> rb;
    Ref<SpawnRocketAI> spawnRocket;
    /// Silent: there is no listener yet, or it has exploded.
    bool done = true;
};

/// Pushes a pod toward a point, up to its top speed.
void steerPod(RigidBody& pod, Vec3 target, float force, float dt);
/// Turns a pod's nose into the direction of its flight.
void pointAlongFlight(const RigidBody& pod);

} // namespace tf
