#pragma once

#include "fighter/key_control.h"

namespace tf {

/// A human's control. It reads the keyboard and the wheel itself; the sticks and buttons write its flags.
class PlayerControl final : public KeyControl {
public:
    /// The weapon slot, 1 to 4, on which the wheel stands.
    float scroll = 1.0f;

private:
    void update(float dt) override;
    void readKeys();
    void readWheel();

    bool i = false;
    /// The wheel has already sent the end slot that it stands on.
    bool oneDone = false;
};

/// A bot's control. Its brain writes the flags.
class BaseControl final : public KeyControl {
private:
    void update(float dt) override;
};

} // namespace tf
