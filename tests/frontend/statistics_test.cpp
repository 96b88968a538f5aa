#include "engine/net/network.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/text.h"
#include "shared/pref_keys.h"
#include "support/combatant.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace tf {
namespace {

/// The figure on the tile of that caption; empty if there is none.
std::string tile(TestGame& game, const std::string& caption) {
    const auto score = game.scene().find("Canvas/Statistics/Box/Body/" + caption + "/Score");
    return score ? score->get<Text>()->text : "";
}

// The guest shoots the host, lives on for a while and then falls as well: one kill of its own, two deaths
// seen, and the seconds in between.
TEST(Statistics, EveryTileCountsWhatItsLabelSays) {
    TestMatch match({.clients = 1});
    Combatant host{match, match.host()};
    Combatant guest{match, match.client(0)};
    TestGame& device = guest.game();
    const double arrived = device.game().clock().now();
    host.standAt(200);
    guest.standAt(225);
    match.run(2);
    host.setHealth(1);
    guest.pickUp("revolver");
    ASSERT_TRUE(guest.fireAt(host.body(), 5, [&] { return host.health() <= 0; }));
    match.run(3);
    const double lived = device.game().clock().now() - arrived;
    guest.setHealth(0);
    match.run(1);

    device.game().network().stop();
    device.run(2);
    if (visible(device, "DailyReward(Clone)")) click(device, "DailyReward(Clone)/Box/Body/OK");
    click(device, "Canvas/Minor/Profile");
    click(device, "Canvas/ProfileMinor/Statistics");
    EXPECT_EQ(tile(device, "Enemies killed"), "1");
    EXPECT_EQ(tile(device, "Deaths seen"), "2");
    const int seconds = std::atoi(tile(device, "Seconds survived").c_str());
    EXPECT_GE(seconds, std::floor(lived) - 1);
    EXPECT_LE(seconds, std::ceil(lived));
    EXPECT_EQ(device.game().prefs().getInt(prefKeys::kills), 2)
        << "the leaderboard's count keeps its meaning";
}

TEST(Statistics, ACountBelowZeroShowsAsNone) {
    TestGame game;
    for (const std::string& key : {prefKeys::wins, prefKeys::secondsSurvived, prefKeys::ownKills})
        game.game().prefs().setInt(key, -500);
    game.step(2);
    click(game, "Canvas/Minor/Profile");
    click(game, "Canvas/ProfileMinor/Statistics");
    for (const char* caption : {"Wins", "Seconds survived", "Enemies killed"})
        EXPECT_EQ(tile(game, caption), "0") << caption;
}

} // namespace
} // namespace tf
