#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Drives its body round, up to a speed.
class SpinTerrain final : public Component {
public:
    /// Torque units a second.
    float amount = 50;
    /// In radians per second, anticlockwise.
    float targetSpeed = 20;

private:
    void physicsStep(float dt) override;
};

} // namespace tf
