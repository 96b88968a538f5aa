/*
 * Checks what the game gives the player: the first colour, daily counters, energy, video rewards
 * and achievements. The fixture keeps one installation whose game can be launched again and again,
 * while the tests move its clock through now. Results are read from the preferences, from the file
 * on disk and from the texts on the screen, so that a reward must be both stored and shown.
 */
#include "engine/services/local_game_platform.h"
#include "engine/services/local_rewarded_videos.h"
#include "frontend/game_services.h"
#include "frontend/shop_item.h"
#include "support/installation.h"
#include "support/log_capture.h"
#include "support/ui_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tf {
namespace {

class Rewards : public testing::Test, public Installation {
protected:
    // This is the installation's first launch, so every test body starts with its gifts already
    // given. Later calls to launch() are restarts with the same saved data.
    Rewards() { launch(); }
    int counters() { return prefs().getInt("Counters"); }
};

TEST_F(Rewards, AColourOnTheFirstLaunchThenCountersOnceADay) {
    // The default of -1 stands for no stored choice, so the lookup can succeed only if the launch
    // really selected a colour.
    const ShopItem* gift =
        game().shared<ShopCatalogue>().find(ShopItemType::Color, prefs().getInt("Colorselected", -1));
    ASSERT_TRUE(gift);
    EXPECT_TRUE(prefs().has(ownedKey(ShopItemType::Color, gift->itemID)));
    EXPECT_EQ(record().color, gift->foregroundColor);
    EXPECT_EQ(counters(), 250);
    EXPECT_FALSE(showsText(game(), "Daily Counters!"));

    // Each row gives the time since the previous launch, whether the reward shows, and the balance
    // after it. The first launch paid 250, the second adds 125 at the same moment, the third adds
    // nothing, and a day later the balance is 500.
    const std::tuple<std::time_t, bool, int> launches[] = {{0, true, 375}, {0, false, 375}, {day, true, 500}};
    for (const auto& [later, rewarded, balance] : launches) {
        now += later;
        launch();
        EXPECT_EQ(showsText(game(), "Daily Counters!"), rewarded);
        EXPECT_EQ(counters(), balance);
        EXPECT_TRUE(showsText(game(), std::to_string(balance)));
    }
    // The fixture's launch and the three in the loop.
    EXPECT_EQ(prefs().getInt("openCount"), 4);
}

TEST_F(Rewards, AClockSetBackAndForthPaysOnlyOnDaysAfterTheLastPaid) {
    // These dates are absolute, not steps from one row to the next. Once today + 2 days has paid,
    // going back to today and forward to that date again pays nothing; only today + 3 days does.
    const std::time_t today = now;
    const std::pair<std::time_t, bool> launches[] = {
        {today, true},  {today - day, false},     {today, false},          {today + 2 * day, true},
        {today, false}, {today + 2 * day, false}, {today + 3 * day, true}, {today - 30 * day, false},
    };
    // Starts at the first launch's 250. Three of the rows pay 125 each, so the balance ends at
    // 625.
    int balance = counters();
    for (const auto& [date, rewarded] : launches) {
        now = date;
        launch();
        EXPECT_EQ(showsText(game(), "Daily Counters!"), rewarded) << (date - today) / day;
        balance += rewarded ? 125 : 0;
        EXPECT_EQ(counters(), balance) << (date - today) / day;
    }
}

TEST_F(Rewards, EnergyComesBackOneUnitInFiveMinutes) {
    launch();
    EXPECT_EQ(prefs().getInt("Energy"), 7);
    prefs().setString("EnergyFullAt", "2024-10-04 12:12:00");
    now += day / 2;
    launch();
    EXPECT_EQ(prefs().getInt("Energy"), 5);
    // Eight minutes bring two units because they are counted against the stored moment, not from
    // the launch: the first was due within three minutes and the second five minutes later. A
    // single step is enough, with no restart.
    now += 8 * 60;
    game().step();
    EXPECT_EQ(prefs().getInt("Energy"), 7);
}

TEST_F(Rewards, OnlyAVideoWatchedToItsEndPaysAndOnlyOnce) {
    // The lobby is loaded several times so that anything an earlier scene left listening for the
    // video would pay as well, and the exact sum below would be wrong.
    for (int loads = 0; loads < 3; ++loads) {
        game().scene().load("Lobby");
        game().run(0.5f);
    }
    const int before = counters();
    click(game(), "Wallet/Video");
    // Left one second before the end. The two seconds run afterwards pass the moment when the clip
    // would have finished, so a late payment would be caught too.
    game().run(LocalRewardedVideos::clipSeconds - 1);
    pressEscape();
    game().run(2);
    EXPECT_EQ(counters(), before);

    click(game(), "Wallet/Video");
    game().run(LocalRewardedVideos::clipSeconds + 3);
    click(game(), "Rewards/Video/Box/Body/Close");
    game().run(1);
    // Read from the file, which shows that the payment was saved and not only counted in memory.
    EXPECT_EQ(onDisk().getInt("Counters"), before + 125);
    EXPECT_FALSE(visible(game(), "Rewards/Video"));
}

// The video screen, while its clip plays and once it has paid, reads well and lies over nothing of its own,
// from 4:3 to 21:9.
TEST_F(Rewards, TheVideoScreenIsClearAtEverySize) {
    display().setFullScreen(false);
    for (const PixelSize window : everyWindowSize) {
        const std::string size = std::to_string(window.x) + 'x' + std::to_string(window.y);
        display().fitWindow(window);
        game().run(1);
        click(game(), "Wallet/Video");
        game().run(1);
        ASSERT_TRUE(visible(game(), "Rewards/Video")) << size;
        expectClearAndReadable(game(), "the clip at " + size);
        // Runs past the clip's end, so the same screen now shows the reward and is checked in its
        // second form.
        game().run(LocalRewardedVideos::clipSeconds + 2);
        EXPECT_TRUE(showsText(game(), "You earned")) << size;
        expectClearAndReadable(game(), "the reward at " + size);
        click(game(), "Rewards/Video/Box/Body/Close");
        game().run(1);
    }
}

TEST(RewardedVideo, AFailedLoadWaitsLongerEachTimeAndShowsNothing) {
    GameSetup setup = TestGame::isolated();
    setup.settings.advertising.rewardedVideoId = "";
    // Set up before the game, because the first attempt comes right at the start.
    const LogCapture log;
    TestGame game(TestGame::Content::tumblefire, setup);
    game.run(10);
    const auto failed = [](const std::string& line) { return line.find("FailedToLoad") != line.npos; };
    // The waits double: 1, 2 and 4 seconds put the attempts at 0, 1, 3 and 7. The next would come
    // at 15, after the ten seconds run here.
    EXPECT_EQ(std::ranges::count_if(log.lines, failed), 4) << "after 0, 1, 3 and 7 seconds";
    click(game, "Wallet/Video");
    game.run(0.5f);
    EXPECT_FALSE(visible(game, "Rewards/Video"));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(Rewards, AnAchievementPopsUpOnceAndIsKeptWithTheScores) {
    game().scene().first<GameServices>()->Level5();
    game().scene().first<GameServices>()->Kill();
    game().run(1);
    EXPECT_TRUE(showsText(game(), "Beat level 5"));
    EXPECT_EQ(prefs().getInt("Kills"), 1);

    // A restart on the same saved data; reaching level 5 again must not announce it again.
    launch().scene().first<GameServices>()->Level5();
    game().run(1);
    EXPECT_FALSE(showsText(game(), "Achievement unlocked"));
    EXPECT_EQ(game().shared<LocalGamePlatform>().score("enemies_killed"), 1);
}

} // namespace
} // namespace tf
