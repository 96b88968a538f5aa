#pragma once

#include "engine/net/network_behaviour.h"
#include "support/party.h"

namespace tf {

/// Declares one of everything that the network layer offers, and keeps a diary of what happens to it.
class Probe final : public NetworkBehaviour {
public:
    SyncVar<int> number{this};
    SyncVar<std::string> label{this};
    SyncVar<Ref<GameObject>> link{this};
    SyncList<int> list{this};

    /// Sets the number and the label, then sends RpcTell.
    Command<int, std::string> CmdSet{this, "CmdSet", &Probe::set};
    Command<> CmdHostOnly{this, "CmdHostOnly", &Probe::hostOnly, Sender::host};
    Command<float, bool, Vec2, Vec3, Quat, Color, Ref<GameObject>> CmdEverything{this, "CmdEverything",
                                                                                 &Probe::everything};
    Rpc<> RpcTell{this, "RpcTell", &Probe::tell};

    std::vector<std::string> diary;
    std::tuple<float, bool, Vec2, Vec3, Quat, Color, Ref<GameObject>> received;

private:
    void start() override { note("start"); }
    void authorityGained() override { note("gained"); }
    void authorityLost() override { note("lost"); }

    void set(int value, const std::string& text);
    void hostOnly() { note("hostOnly"); }
    void everything(float real, bool flag, Vec2 flat, Vec3 point, Quat turn, Color color,
                    Ref<GameObject> other);
    void tell() { note("told"); }
    /// The event, followed by the number as it is then.
    void note(const std::string& event) { diary.push_back(event + " " + std::to_string(number)); }
};

/// A small game of its own for the network layer's tests: a lobby, a scene "Main" with the networked
/// object "Board", the networked template "Thing" and the local template "Decoration".
void installPlayground(TestGame& game);

/// Spawns a "Thing" on a host.
Probe& spawnThing(TestGame& host, ConnectionId owner = noConnection);

} // namespace tf
