#pragma once

#include "engine/scene/game_object.h"

namespace tf {

class RigidBody;

/// Pushes the camera rig toward its fighter, so that the view trails it softly.
class CamFollowAI final : public Component {
public:
    Ref<GameObject> parent;
    Ref<RigidBody> rb;
    float force = 0.0f;
    /// Only z counts: the rig's depth.
    Vec3 offset{};
    /// How far to the right of the fighter the view comes to rest.
    float aside = 0.0f;

private:
    void start() override;
    void physicsStep(float dt) override;

    /// Where the fighter was last seen.
    Vec3 target{};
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
