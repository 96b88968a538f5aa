#pragma once

#include "fighter/hook.h"

namespace tf {

/// The hook of a relay player. Only on its owner's peer does it pull the hand; elsewhere it is a replay.
class grappleActivator final : public Hook {
public:
    static constexpr float launchForce = 60000.0f;

private:
    void start() override;
    void update(float dt) override;
    void physicsStep(float dt) override;
    void contactBegan(const Contact& contact) override;
    void letGo() override;
    void setGrappled(bool holding) override;

    void pull(float dt);
};

} // namespace tf
