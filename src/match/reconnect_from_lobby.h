#pragma once

#include "engine/scene/component.h"

namespace tf {

class LevelStart;

/// Ends a level change: the host hosts again, the clients rejoin, and the host starts the wanted level.
class ReconnectFromLobby final : public Component {
public:
    Ref<GameObject> campaignLevels;    ///< Its children are the level buttons, the last level first.
    Ref<GameObject> multiplayerLevels; ///< Its first child is the free-for-all's button.

private:
    void start() override;
    Routine WaitForHost();
    Routine WaitForClients();
    /// Empty when the party is going home.
    Ref<LevelStart> wantedLevel() const;
    Ref<LevelStart> campaignLevel(int index) const;
};

} // namespace tf
