/*
 * Picks a random colour for a ragdoll and brings it to the ragdoll's parts and, through the relay
 * object, to other peers. The colour must be drawn before it is read: the painters wait some
 * frames for that, while the relay classes read it in their own start.
 */
#include "relay/colours.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "relay/player_setup.h"
#include "relay/relay_names.h"

namespace tf {

void ColourSetter::start() {
    const auto channel = [this] { return random().range(0.0f, 1.0f); };
    // Alpha is fixed at 1, which the rule of CmdSetColor demands.
    m_NewColor = {channel(), channel(), channel(), 1.0f};
}

Routine LatePainter::paint() {
    for (int frame = 0; frame < frames_; ++frame) co_await endOfFrame();
    object().get<SpriteRenderer>()->color = m_NewColor = colour();
}

Color Colouriser::colour() const {
    return object().nearest<ColourSetter>()->m_NewColor;
}

Color ColouriserSync::colour() const {
    return parent->get<SyncColour>()->m_NewColor;
}

void ColourRelay::announce(Ref<GameObject> body) {
    // Without a body nothing is sent, and m_NewColor keeps its initial value.
    if (body) CmdSetColor(body->get<ColourSetter>()->m_NewColor);
}

void SyncColour::start() {
    if (object().name() == relayObjects::ownRelay) announce(scene().find(relayObjects::local));
}

void SyncColourAI::start() {
    if (hasAuthority()) announce(PlayerSetupAI::servedBy(object()));
}

} // namespace tf
