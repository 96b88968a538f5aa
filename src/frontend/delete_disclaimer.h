#pragma once

#include "engine/scene/component.h"

namespace tf {

/// On a notice that holds the menu's fighter still until the space key dismisses it.
class DeleteDisclaimer final : public Component {
    void start() override { freezeFighter(true); }
    void update(float dt) override;
    void freezeFighter(bool frozen);
};

} // namespace tf
