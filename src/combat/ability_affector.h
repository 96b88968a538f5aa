#pragma once

#include "engine/scene/component.h"

namespace tf {

class PlayerMovementAI;

/// A thrown ability. Ability 0 slows the fighter of `localRelay` for a while when it touches a body.
class AbilityAffector final : public Component {
public:
    int abilityIndex = 0;
    float startForce = 0.0f; ///< Force units for each of its pushes in one frame.
    Ref<GameObject> localRelay;

private:
    void start() override;
    void contactBegan(const Contact& contact) override;

    void expire();
    Routine slowDown(Ref<PlayerMovementAI> movement);

    bool collided = false;
};

} // namespace tf
