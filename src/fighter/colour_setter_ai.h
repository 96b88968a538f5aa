#pragma once

#include "engine/core/color.h"
#include "engine/net/network_behaviour.h"

namespace tf {

class ParticleSystem;
class SkinApply;
struct Death;

/// The colour and skin of a body in a match: its player's, or a random colour for a bot.
class ColourSetterAI final : public NetworkBehaviour {
public:
    SyncVar<Color> m_NewColor{this, colors::white};
    /// The burst of the body's death, which takes the body's colour.
    Ref<ParticleSystem> deathBurst;
    /// A human's skin; bots wear none.
    Ref<SkinApply> skin;
    Command<Color, int> CmdSetColor{this, "CmdSetColor", &ColourSetterAI::dressEverywhere};
    Rpc<Color, int> RpcTriggerChildrenColour{this, "RpcTriggerChildrenColour", &ColourSetterAI::dress};

    /// Colours the death's burst, then turns the whole body red, for good.
    void showDeath(const Death& death);

private:
    void start() override;
    void authorityGained() override { run(announceLooks()); }

    Routine announceLooks();
    void dressEverywhere(Color c, int id);
    void dress(Color color, int id);

    bool dead_ = false;
};

} // namespace tf
