#pragma once

#include "engine/net/network_behaviour.h"

namespace tf {

class HealthAI;
class WorldText;

/// The name that floats above a fighter, in its colour, for as long as it lives.
class SyncName final : public NetworkBehaviour {
public:
    Ref<WorldText> text;
    /// The body that it follows.
    Ref<GameObject> parent;
    /// It belongs to another player's avatar, and so does not take this player's name.
    bool instantiatedLobbyPlayer = false;

    SyncVar<std::string> playerName{this};
    SyncVar<Ref<GameObject>> serverParent{this};
    /// Rule: any text that the layer lets through, and a count of wins that is not below 0.
    Command<std::string, int> CmdUpdateName{this, "CmdUpdateName", &SyncName::renameEverywhere,
                                            &SyncName::honestName};
    Rpc<> RpcUpdateTxt{this, "RpcUpdateTxt", &SyncName::showName};
    /// Rule for both: any object; a name tag without a body follows nothing.
    Command<Ref<GameObject>> CmdUpdateParent{this, "CmdUpdateParent", &SyncName::attachEverywhere,
                                             Sender::host};
    Rpc<Ref<GameObject>> RpcUpdateParent{this, "RpcUpdateParent", &SyncName::attach};

    /// Shows this player's name.
    void UpdateName();
    /// Takes the colour of the body.
    void UpdateColor();

private:
    void authorityGained() override;
    void start() override;
    void lateUpdate(float dt) override;

    void restoreName();
    bool honestName(const std::string&, const int& wins) const { return wins >= 0; }
    void renameEverywhere(const std::string& nameS, int winsS);
    void showName();
    void attachEverywhere(Ref<GameObject> parentObject);
    void attach(Ref<GameObject> parentObject);

    Ref<HealthAI> healthAI;
    bool hadParent_ = false;
};

} // namespace tf
