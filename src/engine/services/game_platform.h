#pragma once

#include <functional>
#include <string>

namespace tf {

enum class PopupPosition { Top, Bottom };

/// A game-services platform: sign-in, achievements and leaderboards. What is reported before a successful
/// sign-in is dropped.
class GamePlatform {
public:
    virtual ~GamePlatform() = default;

    /// `done` runs on the main loop, perhaps before this returns.
    virtual void signIn(const std::function<void(bool success)>& done) = 0;
    virtual void setPopupPosition(PopupPosition position) = 0;
    /// Shows a pop-up the first time.
    virtual void unlock(const std::string& achievement) = 0;
    /// A leaderboard keeps the highest score.
    virtual void reportScore(const std::string& leaderboard, int score) = 0;
};

} // namespace tf
