/*
 * Carries out the end of a match for one fighter: it counts who is alive, opens the matching panel
 * of the HUD and stores a won level in the preferences. Each panel exists once for the server and
 * once for clients, and isServer chooses between them. GameServices may be absent, in which case
 * the results are still stored.
 */
#include "fighter/match_end.h"

#include "combat/health_ai.h"
#include "combat/refrence_keeper_ai.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/scene.h"
#include "fighter/ai_setup.h"
#include "fighter/player_control.h"
#include "frontend/game_services.h"
#include "frontend/update_ui.h"
#include "match/level_start.h"
#include "shared/pref_keys.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

template <class Control>
int countLiving(const Scene& scene) {
    // HealthAI must sit on the same object as the control, because the result of get is used
    // unchecked.
    int living = 0;
    for (const Ref<Control>& control : scene.all<Control>())
        if (control->object().template get<HealthAI>()->health > 0.0f) ++living;
    return living;
}

} // namespace

int MatchEnd::livingHumans() const {
    return countLiving<PlayerControl>(fighter_.scene());
}

int MatchEnd::livingBots() const {
    return countLiving<BaseControl>(fighter_.scene());
}

UpdateUI& MatchEnd::hud() const {
    return *fighter_.refrenceKeeper->updateUI;
}

void MatchEnd::winLevel() const {
    recordGrade();
    countWin();
    // Only the server's player gets the level achievements, while the grade and the win are
    // recorded on either side.
    if (fighter_.isServer()) reportAchievement();
    (fighter_.isServer() ? hud().won : hud().clientWon)->setActive(true);
}

void MatchEnd::showDefeat() const {
    (fighter_.isServer() ? hud().deadMessageServer : hud().deadMessageClient)->setActive(true);
}

void MatchEnd::showLastStanding() const {
    (fighter_.isServer() ? hud().multiWonServer : hud().clientMultiWon)->setActive(true);
}

void MatchEnd::recordGrade() const {
    const SyncData& match = fighter_.shared<SyncData>();
    const float percent = StartCampaignLevel::recordFor(fighter_.health->health, match.health);
    const std::string key = prefKeys::levelRecord(match.chunkID);
    Preferences& prefs = fighter_.prefs();
    // The best result stays: with 70 stored, 55 changes nothing and 80 replaces it. A first result
    // is stored whatever its value.
    if (!prefs.has(key) || prefs.getFloat(key) < percent) prefs.setFloat(key, percent);
}

void MatchEnd::countWin() const {
    Preferences& prefs = fighter_.prefs();
    const Ref<GameServices> services = fighter_.scene().first<GameServices>();
    // A missing key marks the first win, so this test must come before setInt creates the key.
    if (services && !prefs.has(prefKeys::wins)) services->WinFirstGame();
    prefs.setInt(prefKeys::wins, prefs.getInt(prefKeys::wins) + 1);
}

void MatchEnd::reportAchievement() const {
    const Ref<GameServices> services = fighter_.scene().first<GameServices>();
    if (!services) return;
    // The chunkID counts from 0, so 4 stands for level 5. Levels without a case report nothing.
    switch (fighter_.shared<SyncData>().chunkID + 1) {
    case 1: return services->Level1();
    case 5: return services->Level5();
    case 15: return services->Level15();
    case 21: return services->Level21();
    default: return;
    }
}

} // namespace tf
