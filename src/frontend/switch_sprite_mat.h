#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tf {

/// A check for artists: logs the sprites below it that do not have the expected material.
class SwitchSpriteMat final : public Component {
public:
    Material mat;

private:
    void start() override;
};

} // namespace tf
