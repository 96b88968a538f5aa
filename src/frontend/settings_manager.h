#pragma once

#include "engine/scene/component.h"

namespace tf {

/// On the graphics page: restores the display's settings, and makes room for the flags of the game modes and
/// maps. The page's rows, shared with the pause menu, change the settings.
class SettingsManager final : public Component {
public:
    int gameModeCount = 0;
    int mapCount = 0;

private:
    void start() override;
};

} // namespace tf
