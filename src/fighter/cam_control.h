#pragma once

#include "engine/net/network_behaviour.h"
#include "engine/scene/template.h"

namespace tf {

/// What gives a fighter a camera rig that follows it.
struct CameraMount {
    /// The aim point, which is told the camera.
    Ref<GameObject> aim;
    Template cam;
    Ref<GameObject> cameraGO;
    /// Handed to the rig's `CamFollowAI`.
    float keptWithin = 0.0f;

protected:
    void makeRig(GameObject& fighter);
};

/// The camera of the local player's fighter in a match.
class CamControl final : public NetworkBehaviour, public CameraMount {
private:
    void authorityGained() override;
};

/// The camera of the menu's demo fighter.
class LoadingCam final : public Component, public CameraMount {
private:
    void start() override;
};

} // namespace tf
