#pragma once

#include "engine/scene/component.h"

namespace tf {

class RectTransform;

/// Gives the match's sticks the layout that the player chose.
class ControlScaler final : public Component {
public:
    /// The two rings. The parent of each is its stick, with the area in which a floating one can be grabbed.
    Ref<RectTransform> move;
    Ref<RectTransform> gun;

private:
    void start() override;
};

} // namespace tf
