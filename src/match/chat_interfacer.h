#pragma once

#include "engine/net/network_behaviour.h"

namespace tf {

/// Carries chat lines to every peer. Each lobby player has one, since a client may only use its own.
class ChatInterfacer final : public NetworkBehaviour {
public:
    /// Rule for both: any text that the layer lets through.
    Command<std::string> CmdSendChat{this, "CmdSendChat", &ChatInterfacer::relay};
    Rpc<std::string> RpcRecieveChat{this, "RpcRecieveChat", &ChatInterfacer::show};

    /// This player's own relay, if the scene has one.
    static Ref<ChatInterfacer> own(const Scene& scene);

private:
    void relay(const std::string& message) { RpcRecieveChat(message); }
    void show(const std::string& message);
};

} // namespace tf
