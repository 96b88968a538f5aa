#pragma once

#include "engine/scene/component.h"

namespace tf {

class HealthAI;
class SpawnRocketAI;

/// Adds the time that this device's player's fighter lives, from the opening of its pod to its death, to
/// the seconds survived on the statistics page.
class SurvivalClock final : public Component {
public:
    Ref<HealthAI> health;
    Ref<SpawnRocketAI> spawnRocket;

private:
    void update(float dt) override;
    /// A match left in the middle still counts up to that moment.
    void destroyed() override;
    bool alive() const;
    void store();

    /// Not yet stored, since the record holds whole seconds.
    float unstored_ = 0.0f;
};

} // namespace tf
