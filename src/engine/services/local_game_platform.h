#pragma once

#include "engine/prefs/preferences.h"
#include "engine/services/game_platform.h"

#include <deque>
#include <optional>

namespace tf {

/// Game services without an account: achievements and scores in a file of the data folder.
class LocalGamePlatform final : public GamePlatform {
public:
    /// With an empty folder nothing outlives the game.
    explicit LocalGamePlatform(const std::filesystem::path& dataFolder);

    void signIn(const std::function<void(bool success)>& done) override;
    /// The game's own pop-up has one place.
    void setPopupPosition(PopupPosition) override {}
    void unlock(const std::string& achievement) override;
    void reportScore(const std::string& leaderboard, int score) override;

    bool isUnlocked(const std::string& achievement) const;
    int score(const std::string& leaderboard) const;

    /// The oldest unlock that the player has not been shown yet.
    std::optional<std::string> takePopup();

    /// Where they are kept, for what the player must be told about it.
    Preferences& records() { return records_; }
    /// Call once a frame. Scores change in the middle of a fight, so they are not written one by one.
    void saveWhenDue(float elapsedSeconds) { records_.saveWhenDue(elapsedSeconds); }

private:
    Preferences records_;
    bool signedIn_ = false;
    std::deque<std::string> popups_;
};

} // namespace tf
