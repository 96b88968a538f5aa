#pragma once

#include "engine/scene/component.h"

namespace tf {

class HealthAI;
class SilhouetteRenderer;
class SpawnRocketAI;

/// Shows every hit on a fighter, on every peer, by the fall of its health, which every peer sees: the body
/// flashes for a moment. A hit on this device's fighter shakes the view a little, and a death shakes every
/// view that is close to it.
class HitFlash final : public Component {
public:
    Ref<HealthAI> health;
    /// Until its pod is ready the fighter is not yet in play, and its health is still being set.
    Ref<SpawnRocketAI> arrival;
    /// Lies over the body, switched off between hits.
    Ref<SilhouetteRenderer> flash;

private:
    void start() override;
    void lateUpdate(float dt) override;

    void showHit(bool fatal);
    bool inPlay() const;

    float lastHealth_ = 0;
    /// Since the last flash began, up to the time between two flashes.
    float sinceFlash_ = 0;
};

} // namespace tf
