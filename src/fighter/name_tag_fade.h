#pragma once

#include "engine/scene/component.h"

namespace tf {

class Camera;

/// Keeps the name tags readable in a crowd: a tag that would overlap one that matters more fades out until it
/// is clear again. This device's player's tag matters most, then the older tags.
class NameTagFade final : public Component {
public:
    Ref<Camera> camera;

private:
    void lateUpdate(float dt) override;
};

} // namespace tf
