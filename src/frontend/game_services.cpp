/*
 * Passes match events on to the game platform, after asking it to sign the player in at the start.
 * The level and win methods unlock an achievement at each call and keep no record here; kills and
 * games go through a shared helper that keeps a tally in the preferences.
 */
#include "frontend/game_services.h"

#include "engine/prefs/preferences.h"
#include "engine/services/game_platform.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"
#include "shared/pref_keys.h"

namespace tf {

void GameServices::start() {
    // Captures the platform and not this component, so the answer does not need the component when
    // it arrives.
    platform().signIn([&platform = platform()](bool success) {
        if (success) platform.setPopupPosition(PopupPosition::Top);
    });
}

void GameServices::WinFirstGame() {
    platform().unlock(settings().gameServices.achievement_win_your_first_game);
}

void GameServices::Level1() {
    platform().unlock(settings().gameServices.achievement_beat_level_1);
}

void GameServices::Level5() {
    platform().unlock(settings().gameServices.achievement_beat_level_5);
}

void GameServices::Level15() {
    platform().unlock(settings().gameServices.achievement_beat_level_15);
}

void GameServices::Level21() {
    platform().unlock(settings().gameServices.achievement_beat_level_21);
}

void GameServices::Kill() {
    count(prefKeys::kills, settings().gameServices.leaderboard_enemies_killed);
}

void GameServices::Game() {
    count(prefKeys::gamesPlayed, settings().gameServices.leaderboard_games_played);
}

void GameServices::count(const std::string& key, const std::string& leaderboard) {
    // The stored tally is raised before the report, and the result of that addition is the score
    // sent.
    platform().reportScore(leaderboard, prefs().add(key, 1));
}

GamePlatform& GameServices::platform() const {
    return shared<Services>().platform;
}

} // namespace tf
