#pragma once

#include "engine/core/color.h"
#include "engine/net/network_behaviour.h"

namespace tf {

/// The colour and skin of a body in a match: its player's, or a random colour for a bot.
class ColourSetterAI final : public NetworkBehaviour {
public:
    SyncVar<Color> m_NewColor{this, colors::white};
    Command<Color, int> CmdSetColor{this, "CmdSetColor", &ColourSetterAI::dressEverywhere};
    Rpc<Color, int> RpcTriggerChildrenColour{this, "RpcTriggerChildrenColour", &ColourSetterAI::dress};

private:
    void start() override;
    void authorityGained() override { run(announceLooks()); }

    Routine announceLooks();
    void dressEverywhere(Color c, int id);
    void dress(Color color, int id);
};

} // namespace tf
