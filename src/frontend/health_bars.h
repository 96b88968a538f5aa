#pragma once

#include "engine/scene/component.h"

#include <array>

namespace tf {

class HealthAI;
class Image;

/// The two halves of the HUD's health bar, filled with the share of a full match's health that this device's
/// fighter has left.
class HealthBars final : public Component {
public:
    std::array<Ref<Image>, 2> halves;
    /// Handed over by the HUD once this device's fighter has arrived.
    Ref<HealthAI> fighter;

private:
    void update(float dt) override;

    float shownShare_ = 1.0f;
};

} // namespace tf
