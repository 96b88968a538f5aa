/*
 * Connects the account page to the name in the shared SyncData record, and shows three stored
 * totals on the record page. Input goes out through `renamePlayer`, and the field is filled from
 * the record every frame, so it follows changes made elsewhere.
 */
#include "frontend/account_settings.h"

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "frontend/player_identity.h"
#include "shared/pref_keys.h"
#include "shared/sync_data.h"

#include <algorithm>

namespace tf {

void AccountSettings::awake() {
    restorePlayerName(game());
}

void AccountSettings::lateUpdate(float) {
    const std::string& name = shared<SyncData>().name;
    // A focused field is left alone, or the name being typed would be replaced on the next frame.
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

/// No play leaves a count below 0, whatever a hand has written.
void Achieve::start() {
    // A stored -3 is shown as 0, while a stored 12 stays 12.
    const auto count = [&](const std::string& key) { return std::max(prefs().getInt(key), 0); };
    wins = count(prefKeys::wins);
    seconds = count(prefKeys::secondsSurvived);
    kills = count(prefKeys::ownKills);
    winsText->text = std::to_string(wins);
    secondsText->text = std::to_string(seconds);
    killsText->text = std::to_string(kills);
}

} // namespace tf
