#pragma once

#include "engine/scene/component.h"

namespace tf {

class Camera;

/// Keeps the aim point under the pointer.
class followMouse final : public Component {
public:
    Ref<Camera> cam;

private:
    void physicsStep(float dt) override;
};

} // namespace tf
