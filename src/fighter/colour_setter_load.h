#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace tf {

/// The colour of a fighter in the menu.
class ColourSetterLoad final : public Component {
public:
    Color m_NewColor = colors::white;
    /// It shows this device's player, whose colour it takes and stores.
    bool localLobby = false;

    void SetColor(Color color);

private:
    void start() override;
};

/// The player's colour. If none is chosen yet, the stored one is taken, or a new one is drawn and stored.
Color choosePlayerColor(const Component& asker);

} // namespace tf
