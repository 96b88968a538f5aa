#pragma once

#include "engine/scene/component.h"

namespace tf {

class GenerateTerrain;
class RectTransform;
class SpawnRocketAI;

/// On a human's body: marks its place on the HUD's position bar, and shrinks the bar as the world falls away.
class PosHUD final : public Component {
public:
    /// Handed over by the HUD on this device's fighter only.
    Ref<RectTransform> playerMarker;
    Ref<GameObject> world;

    /// Canvas units for the arena's whole width.
    static constexpr float barLength = 320;
    /// The scale of the world's bar while all of the arena stands.
    static constexpr float wholeWorld = 0.6f;

private:
    void start() override;
    void update(float dt) override;

    void showStandingWorld(float arenaWidth);

    Ref<GenerateTerrain> terrain;
    Ref<SpawnRocketAI> spawnRocket;
    /// Seconds and whole minutes since the pod was ready.
    float time = 0;
    int timeMultiplier = 0;
};

/// Marks the part of the match's canvas that is always in view.
class HUD final : public Component {};

} // namespace tf
