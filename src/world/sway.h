#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Rocks a picture gently about where it was built: waves, and crowns in the wind.
class Sway final : public Component {
public:
    Sway(Vec2 reach, float period) : reach_(reach), period_(period) {}

private:
    void start() override;
    void update(float dt) override;

    Vec2 reach_;
    float period_;
    Vec3 rest_{};
    float phase_ = 0;
};

/// Turns a picture steadily, such as a gear in the background.
class Revolve final : public Component {
public:
    explicit Revolve(float degreesPerSecond) : speed_(degreesPerSecond) {}

private:
    void update(float dt) override;

    float speed_;
};

} // namespace tf
