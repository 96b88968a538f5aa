#pragma once

#include "engine/scene/game_object.h"

namespace tf {

class PlayerMovementAI;

/// Keeps a flag set from when its foot touches the ground until it is well clear of it.
class FootProbe : public Component {
protected:
    virtual bool& standing() const = 0;

private:
    void contactBegan(const Contact& contact) override;
    void physicsStep(float dt) override;
};

class CheckGroundLRAI final : public FootProbe {
public:
    Ref<PlayerMovementAI> animator;

private:
    bool& standing() const override;
};

class CheckGroundRRAI final : public FootProbe {
public:
    Ref<PlayerMovementAI> animator;

private:
    bool& standing() const override;
};

} // namespace tf
