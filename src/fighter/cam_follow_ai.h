#pragma once

#include "engine/scene/game_object.h"

namespace tf {

class Camera;
class RigidBody;

/// Pushes the camera rig toward its fighter, so that the view trails it softly.
class CamFollowAI final : public Component {
public:
    Ref<GameObject> parent;
    Ref<RigidBody> rb;
    float force = 0.0f; ///< Force units a second for each world unit between the camera and its target.
    /// Only z counts: the rig's depth.
    Vec3 offset{};
    /// How far to the right of the fighter the view comes to rest.
    float aside = 0.0f;
    /// However fast the fighter goes, it stays within this share of the way from the middle of the picture to
    /// its edges. Zero leaves it to the push alone.
    float keptWithin = 0.0f;

private:
    void start() override;
    void physicsStep(float dt) override;
    void keepInView();

    /// Where the fighter was last seen.
    Vec3 target{};
    Ref<Camera> camera_;
};

/// Keeps its object exactly over another.
class CameraFollow final : public Component {
public:
    Ref<GameObject> player;
    /// Only z counts.
    Vec3 offset{};

private:
    void update(float) override { object().setPosition({Vec2(player->position()), offset.z}); }
};

} // namespace tf
