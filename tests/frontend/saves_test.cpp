/*
 * Checks that saved progress survives failing disks, damaged files, newer formats, deleted folders
 * and two games on one folder. The fixture can launch, quit and relaunch a game on one data
 * folder, and the tests change the files in between or run a second game beside it. Only one game
 * at a time may save to a folder; the other refuses purchases until the first has closed, then
 * takes over with what is on the disk. Files are edited after quit(), so that the closing game
 * does not write over the edit.
 */
#include "engine/input/key.h"
#include "engine/prefs/preference_format.h"
#include "engine/services/files.h"
#include "engine/services/local_game_platform.h"
#include "engine/services/local_rewarded_videos.h"
#include "engine/ui/text.h"
#include "shared/sync_data.h"
#include "support/installation.h"
#include "support/log_capture.h"
#include "support/shop_driver.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

namespace fs = std::filesystem;

// The preference key that marks the map as owned. Its number matches the index into the record's
// maps, which the tests check as maps[4].
constexpr std::string_view windmillRidge = "Owned Maps number 4";

/// Buys the map Windmill Ridge, which costs 250, from the menu.
void buyWindmillRidge(TestGame& game) {
    click(game, "Canvas/Minor/Store");
    openTab(game, "Maps");
    buy(game, "Windmill Ridge");
}

// The wait lets the dialog close, so that its text is no longer found and the controls under it
// can be clicked.
void closeMessage(TestGame& game) {
    click(game, "NoDestroyCanvas/Message/Box/Body/OK");
    game.run(0.6f);
}

class Saves : public testing::Test, public Installation {
protected:
    fs::path file() const { return folder() / "preferences.json"; }
    /// Another game on the same folder, as when the player starts the game twice.
    GameSetup onTheSameFolder() const {
        // Takes an isolated setup and points only its data folder at this installation's, so the
        // two games share files and nothing else.
        GameSetup setup = TestGame::isolated();
        setup.dataFolder = folder();
        return setup;
    }
};

TEST_F(Saves, WhatCannotBeSavedIsNeitherBoughtNorPaidOnScreen) {
    const LogCapture log;
    launch();
    // Saved while saving still works. The 300 would pay for a map at 250, so the refusal below
    // comes from the failed save and not from a lack of counters.
    prefs().setInt("Counters", 300);
    prefs().save();
    // A folder in the way of the new file fails every save, as a full disk would.
    fs::create_directory(file().string() + ".new");

    now += day;
    launch();
    // A day has passed, so a reward is due, but it is announced as waiting and the balance stays
    // at 300.
    EXPECT_TRUE(showsText(game(), "Reward Waiting!"));
    EXPECT_FALSE(showsText(game(), "Daily Counters!"));
    EXPECT_EQ(prefs().getInt("Counters"), 300);
    closeMessage(game());

    buyWindmillRidge(game());
    EXPECT_TRUE(showsText(game(), "Not Bought!"));
    EXPECT_FALSE(showsText(game(), "Owned!") && prefs().has(windmillRidge));
    EXPECT_FALSE(prefs().has(windmillRidge));
    EXPECT_TRUE(showsText(game(), "300"));
    // The game's own record must agree with the preferences, or the map could be played without
    // being stored as owned.
    EXPECT_FALSE(record().maps[4]);
    closeMessage(game());

    click(game(), "Wallet/Video");
    game().run(LocalRewardedVideos::clipSeconds + 3);
    EXPECT_TRUE(showsText(game(), "The 125 counters of the video could not be saved"));
    closeMessage(game());
    // The message lay over the video screen, which must not claim a payment either.
    EXPECT_FALSE(showsText(game(), "You earned")) << "the video screen under the message";
    EXPECT_TRUE(showsText(game(), "could not be saved"));
    click(game(), "Rewards/Video/Box/Body/Close");
    game().run(1);
    EXPECT_EQ(prefs().getInt("Counters"), 300);
    EXPECT_TRUE(showsText(game(), "300"));

    // With the folder gone saving works again, and the launch pays the waiting reward: 300 + 125 =
    // 425. The video's 125 are not made up for.
    fs::remove(file().string() + ".new");
    launch();
    EXPECT_TRUE(showsText(game(), "Daily Counters!")) << "the reward waited";
    EXPECT_EQ(onDisk().getInt("Counters"), 425);
}

TEST_F(Saves, EverySettingThatCannotBeSavedIsTold) {
    const LogCapture log;
    launch();
    // The second launch brings the daily reward dialog, which has to be closed before the settings
    // can be reached.
    launch();
    click(game(), "DailyReward(Clone)/Box/Body/OK");
    game().run(1);
    fs::create_directory(file().string() + ".new");
    click(game(), "Canvas/Minor/Settings");
    // Each press switches the counter over, so three of them leave it on. The odd number matters
    // for the last check, which expects 1 on the disk.
    for (int change = 0; change < 3; ++change) {
        click(game(), "Graphics/Box/Body/Frame counter");
        game().run(1.5f);
        EXPECT_TRUE(showsText(game(), "Your progress cannot be saved")) << change;
        closeMessage(game());
        // Long enough for the game to try saving again. Those tries fail as well, but only a new
        // change may bring the message back.
        game().run(1.5f);
        EXPECT_FALSE(showsText(game(), "Your progress cannot be saved"))
            << change << ": retries say nothing new";
    }
    fs::remove(file().string() + ".new");
    game().run(1.5f);
    EXPECT_EQ(onDisk().getInt("showFPS"), 1) << "kept until it could be saved";
}

TEST_F(Saves, ADamagedSaveIsRestoredFromItsBackupAndThePlayerIsToldWhat) {
    launch();
    launch();
    prefs().setInt("Counters", 5000);
    prefs().setInt(std::string(windmillRidge), 1);
    prefs().setString("name", "Zoë");
    game().shared<LocalGamePlatform>().records().setInt("score kills", 40);
    quit();
    // Cutting the file in half leaves its JSON unfinished, so it cannot be decoded and the backup
    // has to serve. This is done after quit(), which has written both.
    fs::resize_file(file(), fs::file_size(file()) / 2);
    replaceFile(folder() / "achievements.json", "{\"score");

    launch();
    EXPECT_TRUE(showsText(game(), "Your achievements could not be read, so their backup was loaded."));
    EXPECT_EQ(game().shared<LocalGamePlatform>().records().getInt("score kills"), 40);
    EXPECT_TRUE(showsText(game(), "Progress Restored!"));
    EXPECT_TRUE(showsText(game(), "5000 counters"));
    EXPECT_TRUE(showsText(game(), "preferences.json.unreadable-1"));
    EXPECT_EQ(prefs().getInt("Counters"), 5000);
    EXPECT_EQ(prefs().getString("name"), "Zoë");
    EXPECT_TRUE(prefs().has(windmillRidge));
    // The damaged file is kept under the name that the message gave, not deleted.
    EXPECT_TRUE(fs::exists(file().string() + ".unreadable-1"));
}

TEST_F(Saves, ASaveFromANewerVersionKeepsItsProgressAndWhatItAdded) {
    launch();
    launch();
    prefs().setInt("Counters", 5000);
    quit();
    // Writes a key into the save as raw JSON that the game does not understand. The key is taken
    // out of the known values first, so that it does not appear twice, and the backup gets the
    // same contents, so that it cannot supply the old value.
    const auto addTo = [&](std::string_view key, std::string_view json) {
        auto contents = decodePreferences(readFile(file()).value()).value();
        contents.values.erase(std::string(key));
        contents.foreign.insert_or_assign(std::string(key), std::string(json));
        replaceFile(file(), encodePreferences(contents.values, contents.foreign));
        replaceFile(file().string() + ".backup", readFile(file()).value());
    };
    addTo("future", R"({"seen":true,"ids":[1,2]})");

    launch();
    EXPECT_FALSE(showsText(game(), "Progress"));
    EXPECT_EQ(prefs().getInt("Counters"), 5000);
    buyWindmillRidge(game());
    quit();
    // The unknown entry outlives a load, a purchase and a save. Its members come back sorted by
    // name, with ids before seen, so the text differs from what was put in while the value is the
    // same.
    EXPECT_EQ(decodePreferences(readFile(file()).value())->foreign.at("future"),
              R"({"ids":[1,2],"seen":true})");

    // A known key with a value of the wrong kind: only this entry is reset, to the starting 250,
    // and the map bought before stays owned.
    addTo("Counters", "true");
    launch();
    EXPECT_TRUE(showsText(game(), "Your saved \"Counters\" could not be read and was reset."));
    EXPECT_EQ(prefs().getInt("Counters"), 250);
    EXPECT_TRUE(prefs().has(std::string(windmillRidge)));
}

TEST_F(Saves, AGameThatTakesTheSavingOverShowsWhatIsOnTheDisk) {
    launch();
    prefs().setInt("Counters", 1000);
    prefs().save();
    // The first game still runs and holds the folder, so this one starts without the right to save
    // and says so in a message that must be closed first.
    TestGame second(TestGame::Content::tumblefire, onTheSameFolder());
    second.game().display().setScreenSize({1920, 1080});
    second.run(0.5f);
    closeMessage(second);
    click(second, "Canvas/Minor/Store");
    openTab(second, "Maps");
    // Looks the card up anew at each call, so the later check reads what the shop shows then and
    // not a text kept from before.
    const auto priceOf = [&](std::string_view map) {
        return cardOf(second, map).child(3).child(0).get<Text>()->text;
    };
    ASSERT_EQ(priceOf("Windmill Ridge"), "250");

    // All of this happens in the first game. The second has its shop open meanwhile and must show
    // the changes without a restart: 1000 - 250 leaves 750.
    buyWindmillRidge(game());
    prefs().setInt("showFPS", 1);
    prefs().setString("name", "Ada");
    prefs().setString("a", keyName(Key::J));
    prefs().setInt("playerNum", 3);
    // Closing writes the last changes and frees the folder, which the second game notices while it
    // runs.
    quit();
    second.run(1.5f);
    ASSERT_TRUE(showsText(second, "Saving Again!"));
    EXPECT_EQ(second.shared<SyncData>().a, Key::J) << "a key that the other game bound";
    EXPECT_EQ(second.shared<SyncData>().numPlayers, 3) << "a bot count that the other game chose";
    EXPECT_EQ(drawnText(second, "Wallet/Balance/Amount"), "750");
    EXPECT_EQ(priceOf("Windmill Ridge"), "Owned!");
    EXPECT_TRUE(second.scene().find("NoDestroyCanvas/FPS")) << "the frame counter is shown";
    EXPECT_EQ(second.shared<SyncData>().name, "Ada");
}

TEST_F(Saves, ADeletedSaveFolderGetsEveryStoreBack) {
    launch();
    prefs().setInt("Counters", 5000);
    Preferences& records = game().shared<LocalGamePlatform>().records();
    records.setInt("score kills", 40);
    records.save();
    // Gives the game time to write everything, so that what is deleted next is complete.
    game().run(1.5f);
    fs::remove_all(folder());

    // The game has to notice the loss by itself: nothing is changed after the deletion, yet both
    // files must come back with their values.
    game().run(1.5f);
    EXPECT_EQ(onDisk().getInt("Counters"), 5000);
    EXPECT_EQ(Preferences(folder() / "achievements.json").getInt("score kills"), 40);
    TestGame second(TestGame::Content::tumblefire, onTheSameFolder());
    second.run(0.5f);
    EXPECT_TRUE(showsText(second, "Already Running!")) << "the folder is locked again";
}

TEST_F(Saves, ARestoredSaveWithOneItemSaysItem) {
    // Launched twice before the damage, so that a backup with the first colour in it exists.
    launch();
    launch();
    quit();
    fs::resize_file(file(), fs::file_size(file()) / 2);
    launch();
    // The colour that every player starts with is the one item.
    EXPECT_TRUE(showsText(game(), "counters and 1 item from the shop."));
}

TEST_F(Saves, ASecondGameOnTheFolderSavesNothingUntilTheFirstCloses) {
    launch();
    prefs().setInt("Counters", 300);
    prefs().save();

    TestGame second(TestGame::Content::tumblefire, onTheSameFolder());
    second.game().display().setScreenSize({1920, 1080});
    second.run(0.5f);
    EXPECT_TRUE(showsText(second, "Already Running!"));
    closeMessage(second);
    buyWindmillRidge(second);
    EXPECT_TRUE(showsText(second, "Not Bought!"));
    // The refused purchase must not stay in the second game's memory, or it would be written as
    // soon as that game could save.
    EXPECT_FALSE(second.game().prefs().has(windmillRidge));
    closeMessage(second);

    // Changed without a call to save(), so it reaches the disk only through the closing of the
    // game. The second game must then read it before writing anything of its own.
    prefs().setString("name", "Zoë");
    quit();
    second.run(1.5f);
    EXPECT_TRUE(showsText(second, "Saving Again!"));
    closeMessage(second);
    // The shop is still open on its maps, and the purchase that was refused now goes through: 300
    // - 250 leaves 50.
    buy(second, "Windmill Ridge");
    const Preferences onDisk(file());
    EXPECT_TRUE(onDisk.has(windmillRidge));
    EXPECT_EQ(onDisk.getInt("Counters"), 50);
    EXPECT_EQ(onDisk.getString("name"), "Zoë") << "the first game's last change stays";
}

} // namespace
} // namespace tf
