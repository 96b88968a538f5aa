#pragma once

#include "engine/scene/component.h"

namespace tf {

class Camera;
class Scene;

/// Shakes the view of its camera for a moment: a little when this device's fighter is hit, and more for a
/// blast close by. It wobbles by the clock, not by the game's random source, which the match shares between
/// peers.
class CameraShake final : public Component {
public:
    Ref<Camera> camera;
    /// How far the view moves at full strength, in world units.
    float reach = 1.0f;

    /// Adds to the shake; 1 is the most.
    void kick(float strength);
    /// Shakes the view that is shown, the more the nearer to its middle the blast is.
    static void blast(const Scene& scene, Vec3 position, float strength);

private:
    void lateUpdate(float dt) override;

    float strength_ = 0;
    float time_ = 0;
};

} // namespace tf
