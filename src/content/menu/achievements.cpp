/*
 * Pairs each achievement's id from the settings with a title, in a fixed order, and copies the
 * ids, so the list does not depend on the settings afterwards.
 */
#include "content/menu/achievements.h"

#include "engine/services/settings.h"

namespace tf {

std::vector<Achievement> achievementsOf(const Settings& settings) {
    const Settings::GameServiceIds& ids = settings.gameServices;
    return {
        {ids.achievement_win_your_first_game, "Win your first game"},
        {ids.achievement_beat_level_1, "Beat level 1"},
        {ids.achievement_beat_level_5, "Beat level 5"},
        {ids.achievement_beat_level_15, "Beat level 15"},
        {ids.achievement_beat_level_21, "Beat level 21"},
    };
}

} // namespace tf
