#pragma once

#include "engine/scene/component.h"

namespace tf {

class Drawable;
class RigidBody;

/// Keeps a projectile's picture pointing along its flight, with a tail no longer than the way it has come,
/// and fades it once it has struck.
class Streak final : public Component {
public:
    Ref<RigidBody> rb;
    Ref<Drawable> picture; ///< On a child.
    float length = 1.0f;   ///< Of the whole tail.

private:
    void start() override;
    void lateUpdate(float dt) override;
    void contactBegan(const Contact& contact) override;

    Vec3 fullScale_{};
    Vec3 tailEnd_{};
    bool struck_ = false;
};

} // namespace tf
