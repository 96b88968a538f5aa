#include "frontend/account_settings.h"

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "frontend/player_identity.h"
#include "shared/pref_keys.h"
#include "shared/sync_data.h"

namespace tf {

void AccountSettings::awake() {
    restorePlayerName(game());
}

void AccountSettings::lateUpdate(float) {
    const std::string& name = shared<SyncData>().name;
    if (!text->focused() && text->text() != name) text->setText(name);
}

void AccountSettings::SetName(const std::string& input) {
    renamePlayer(game(), input);
}

void AccountSettings::ShowLeaderboard() {
    log::info("Show leaderboard");
}

void AccountSettings::ShowAchievements() {
    log::info("Show achievements");
}

void AccountSettings::SignOut() {
    log::info("Sign out");
}

void AccountSettings::UpdateCount() {
    log::debug("Updated Achievement COUNT");
}

void Achieve::start() {
    wins = prefs().getInt(prefKeys::wins);
    seconds = prefs().getInt(prefKeys::secondsSurvived);
    kills = prefs().getInt(prefKeys::ownKills);
    winsText->text = std::to_string(wins);
    secondsText->text = std::to_string(seconds);
    killsText->text = std::to_string(kills);
}

} // namespace tf
