#include "fighter/colouriser_ai.h"

#include "engine/render/sprite_renderer.h"
#include "fighter/colour_setter_ai.h"
#include "fighter/colour_setter_load.h"

#include <algorithm>

namespace tf {
namespace {

/// Fighters are to stand out, so a dark colour is lifted, as far as it can be without changing its hue.
Color liftFor(Color color) {
    constexpr float strongestLift = 1.35f;
    const float lift = 1.0f / std::max({color.r, color.g, color.b, 1.0f / strongestLift});
    return {lift, lift, lift, 1.0f};
}

} // namespace

void ColouriserAI::ColourFind() {
    if (const auto networked = local->get<ColourSetterAI>())
        m_NewColor = networked->m_NewColor;
    else if (const auto offline = local->get<ColourSetterLoad>())
        m_NewColor = offline->m_NewColor;
    if (const auto sprite = object().get<SpriteRenderer>()) {
        sprite->color = m_NewColor;
        sprite->material.tint = liftFor(m_NewColor);
    }
}

void repaint(const GameObject& body) {
    for (const Ref<ColouriserAI>& part : body.allBelow<ColouriserAI>()) part->ColourFind();
}

} // namespace tf
