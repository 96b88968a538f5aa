#pragma once

#include "engine/scene/component.h"

namespace tf {

class HealthAI;
class SilhouetteRenderer;

/// Keeps this device's fighter in sight in a crowd: it is drawn in front of the other fighters, with an
/// outline of its own, for as long as it lives.
class OwnFighterMark final : public Component {
public:
    Ref<HealthAI> health;
    /// Behind the body's pictures, switched off on every other fighter.
    Ref<SilhouetteRenderer> outline;

private:
    void start() override;
    void lateUpdate(float dt) override;

    void bringForward() const;
};

} // namespace tf
