#pragma once

#include "engine/net/network_behaviour.h"

namespace tf {

/// Removes its object's first child after a while, on the server alone.
class DeleteColliders final : public NetworkBehaviour {
private:
    void start() override;
};

} // namespace tf
