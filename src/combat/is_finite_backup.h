#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Brings an object back that starts out impossibly far away. It guards the first frame only.
class IsFiniteBackup final : public Component {
public:
    // How far from the origin it may go, in world units.
    float x = 1e8f;
    float y = 1e8f;
    bool isPlatform = false;

private:
    static constexpr float z = 200.0f; ///< World units.

    void start() override { remove(); }
    void lateUpdate(float dt) override;
};

} // namespace tf
