/*
 * Gives a fighter its colour and skin, and turns it red at death. The local player's body sends
 * its looks by command, dressEverywhere dresses this copy and passes the looks on by Rpc, and a
 * body named as another player wears a random colour until it is dressed.
 */
#include "fighter/colour_setter_ai.h"

#include "combat/death.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/colouriser_ai.h"
#include "fighter/skin_apply.h"
#include "shared/names.h"
#include "shared/sync_data.h"

#include <array>

namespace tf {
namespace {

constexpr Span strangerSaturation{0.3f, 0.7f};
constexpr Span strangerValue{0.5f, 1.0f};
/// The looks are sent again for peers whose copy of the body starts late.
constexpr std::array repeatDelays{0.3f, 1.0f, 5.0f};

} // namespace

void ColourSetterAI::start() {
    if (object().name() != objects::otherPlayer) return;
    m_NewColor = random().color(strangerSaturation, strangerValue);
    repaint(object());
}

Routine ColourSetterAI::announceLooks() {
    // AISetup names the local body when authority arrives, so the name is tested only at the end
    // of the frame.
    co_await endOfFrame();
    if (object().name() != objects::localPlayer) co_return;
    const SyncData& player = shared<SyncData>();
    // Opaque whatever was chosen, since the others take no other colour.
    const Color color = player.color.withAlpha(1.0f);
    CmdSetColor(color, player.skinID);
    // The delays add up: after the first sending, the looks go out again at 0.3, 1.3 and 6.3
    // seconds.
    for (const float delay : repeatDelays) {
        co_await seconds(delay);
        CmdSetColor(color, player.skinID);
    }
}

void ColourSetterAI::dressEverywhere(Color c, int id) {
    dress(c, id);
    RpcTriggerChildrenColour(c, id);
}

void ColourSetterAI::dress(Color color, int id) {
    m_NewColor = color;
    if (skin) skin->UpdateSkin(id);
    // The dead stay red.
    if (!dead_) repaint(object());
}

void ColourSetterAI::showDeath(const Death&) {
    // Set so that looks arriving later do not paint over the red.
    dead_ = true;
    // The burst takes the colour worn in life, as this m_NewColor is not turned red.
    deathBurst->startColor = m_NewColor;
    for (const Ref<SpriteRenderer>& picture : object().allBelow<SpriteRenderer>())
        picture->color = colors::red;
    for (const Ref<ColouriserAI>& part : object().allBelow<ColouriserAI>()) part->m_NewColor = colors::red;
}

} // namespace tf
