#pragma once

#include "fighter/key_receivers.h"

namespace tf {

/// Drives the menu's demo fighter: it strolls about the middle of the stage, and now and then it jumps.
class LoadingControl final : public Component {
public:
    /// It stands still to be looked at.
    bool posing = false;

    void SetKey(std::string_view key, bool state) { receivers_.write(key, state); }

private:
    void start() override;
    void update(float dt) override;
    void walk(bool left);
    void halt();

    KeyReceivers receivers_;
};

} // namespace tf
