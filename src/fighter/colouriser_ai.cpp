#include "fighter/colouriser_ai.h"

#include "engine/render/sprite_renderer.h"
#include "fighter/colour_setter_ai.h"
#include "fighter/colour_setter_load.h"

namespace tf {

void ColouriserAI::ColourFind() {
    if (const auto networked = local->get<ColourSetterAI>())
        m_NewColor = networked->m_NewColor;
    else if (const auto offline = local->get<ColourSetterLoad>())
        m_NewColor = offline->m_NewColor;
    if (const auto sprite = object().get<SpriteRenderer>()) sprite->color = m_NewColor;
}

void repaint(const GameObject& body) {
    for (const Ref<ColouriserAI>& part : body.allBelow<ColouriserAI>()) part->ColourFind();
}

} // namespace tf
