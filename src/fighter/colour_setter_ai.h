#pragma once

#include "engine/core/color.h"
#include "engine/net/network_behaviour.h"
#include "fighter/skin_apply.h"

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
    /// Rule for both: honest looks (an opaque colour and a skin of the shop).
    Command<Color, int> CmdSetColor{this, "CmdSetColor", &ColourSetterAI::dressEverywhere,
                                    &ColourSetterAI::honest};
    Rpc<Color, int> RpcTriggerChildrenColour{this, "RpcTriggerChildrenColour", &ColourSetterAI::dress,
                                             &ColourSetterAI::honest};

    /// Colours the death's burst, then turns the whole body red, for good.
    void showDeath(const Death& death);

private:
    void start() override;
    void authorityGained() override { run(announceLooks()); }

    Routine announceLooks();
    bool honest(const Color& color, const int& id) const { return honestLooks(*this, color, id); }
    void dressEverywhere(Color c, int id);
    void dress(Color color, int id);

    bool dead_ = false;
};

} // namespace tf
