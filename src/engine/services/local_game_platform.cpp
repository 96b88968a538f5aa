/*
 * Keeps achievements and scores as integers in one preferences store, and queues each new unlock
 * until takePopup hands it over. Unlocks and scores that arrive before signIn are dropped. The key
 * prefixes keep an achievement and a leaderboard of the same name apart.
 */
#include "engine/services/local_game_platform.h"

#include "engine/services/files.h"

namespace tf {
namespace {

std::string achievementKey(const std::string& achievement) {
    return "achievement " + achievement;
}

std::string scoreKey(const std::string& leaderboard) {
    return "score " + leaderboard;
}

} // namespace

LocalGamePlatform::LocalGamePlatform(const std::filesystem::path& dataFolder)
    : records_(fileIn(dataFolder, "achievements.json")) {}

void LocalGamePlatform::signIn(const std::function<void(bool)>& done) {
    signedIn_ = true;
    done(true);
}

void LocalGamePlatform::unlock(const std::string& achievement) {
    // The presence of the key marks an unlock, so a repeated one ends here and queues no second
    // pop-up.
    if (!signedIn_ || isUnlocked(achievement)) return;
    records_.setInt(achievementKey(achievement), 1);
    records_.save();
    popups_.push_back(achievement);
}

void LocalGamePlatform::reportScore(const std::string& leaderboard, int score) {
    // A stored 50 stays when 40 is reported. Nothing is saved here; saveWhenDue sees to that.
    if (signedIn_ && score > this->score(leaderboard)) records_.setInt(scoreKey(leaderboard), score);
}

bool LocalGamePlatform::isUnlocked(const std::string& achievement) const {
    return records_.has(achievementKey(achievement));
}

int LocalGamePlatform::score(const std::string& leaderboard) const {
    return records_.getInt(scoreKey(leaderboard));
}

std::optional<std::string> LocalGamePlatform::takePopup() {
    if (popups_.empty()) return std::nullopt;
    std::string achievement = std::move(popups_.front());
    popups_.pop_front();
    return achievement;
}

} // namespace tf
