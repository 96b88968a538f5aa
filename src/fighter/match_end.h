#pragma once

namespace tf {

class AISetup;
class UpdateUI;

/// The ways in which a match ends, as the local player's fighter sees them.
class MatchEnd final {
public:
    explicit MatchEnd(const AISetup& localFighter) : fighter_(localFighter) {}

    int livingHumans() const;
    int livingBots() const;

    /// Records the level's grade and the win, and opens the panel.
    void winLevel() const;
    void showDefeat() const;
    void showLastStanding() const;

private:
    UpdateUI& hud() const;
    void recordGrade() const;
    void countWin() const;
    void reportAchievement() const;

    const AISetup& fighter_;
};

} // namespace tf
