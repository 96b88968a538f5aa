#pragma once

#include "engine/net/network_behaviour.h"

namespace tf {

/// A greeting that everybody sees: the owner presses the wave key, and every peer counts the wave.
class Wave final : public NetworkBehaviour {
public:
    /// How often this fighter has waved, as this peer has seen it.
    int waves = 0;

    Command<> CmdWave{this, "CmdWave", &Wave::passOn};
    Rpc<> RpcWave{this, "RpcWave", &Wave::wave};

private:
    void update(float dt) override;
    void passOn() { RpcWave(); }
    void wave() { ++waves; }
};

} // namespace tf
