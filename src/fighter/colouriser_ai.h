#pragma once

#include "engine/core/color.h"
#include "engine/scene/game_object.h"

namespace tf {

/// Paints its object's sprite in the colour of its body.
class ColouriserAI final : public Component {
public:
    /// The body's root.
    Ref<GameObject> local;
    Color m_NewColor = colors::white;

    void ColourFind();
};

void repaint(const GameObject& body);

} // namespace tf
