#pragma once

#include "engine/net/network_behaviour.h"

namespace tf {

/// Begins a level change: the party disconnects, to meet again in the menu (see ReconnectFromLobby).
class Reconnect final : public NetworkBehaviour {
public:
    Command<> CmdLevelUpdate{this, "CmdLevelUpdate", &Reconnect::breakUpParty, Sender::host};
    /// Rule: either; it says whether the party goes back to the menu rather than on to the next level.
    Rpc<bool> RpcLevelUpdate{this, "RpcLevelUpdate", &Reconnect::leaveToRejoin};

private:
    void breakUpParty();
    void leaveToRejoin(bool home);
    Routine WaitToKill();
};

} // namespace tf
