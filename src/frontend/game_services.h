#pragma once

#include "engine/scene/component.h"

namespace tf {

class GamePlatform;

/// Signs the player in, and turns what happens in a match into achievements and scores.
class GameServices final : public Component {
public:
    void WinFirstGame();
    void Level1();
    void Level5();
    void Level15();
    void Level21();
    /// This device saw a fighter die.
    void Kill();
    /// A match was played to its end.
    void Game();

private:
    void start() override;
    void count(const std::string& key, const std::string& leaderboard);
    GamePlatform& platform() const;
};

} // namespace tf
