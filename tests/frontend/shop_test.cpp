/*
 * Plays through the shop as a player would and checks what a purchase leaves in the running game
 * and in the saved preferences. The Shop tests share one installation folder for the length of a
 * test, so a later launch() reads what an earlier one saved. The party tests instead run a host
 * and one client side by side and look for the client's skin in the host's scene.
 */
#include "engine/prefs/preference_format.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/services/files.h"
#include "engine/ui/text.h"
#include "fighter/skin_apply.h"
#include "fighter/sync_name.h"
#include "frontend/buy_item.h"
#include "frontend/player_identity.h"
#include "frontend/shop_item.h"
#include "support/installation.h"
#include "support/log_capture.h"
#include "support/party.h"
#include "support/shop_driver.h"
#include "support/ui_driver.h"

#include <gmock/gmock.h>

namespace tf {
namespace {

// Compares the exact sprite name with every renderer in the scene, so it tells that the picture is
// worn, not by whom.
bool somebodyWears(TestGame& game, std::string_view picture) {
    return std::ranges::any_of(game.scene().all<SpriteRenderer>(),
                               [&](auto part) { return part->sprite.name() == picture; });
}

class Shop : public testing::Test, public Installation {
protected:
    Shop() { click(launch(), "Canvas/Minor/Store"); }
};

TEST_F(Shop, TheWalletHoldsItsBalanceToWhatItShowsWhole) {
    const std::pair<std::string, std::string> balances[] = {
        {"-500", "0"},
        {"0", "0"},
        {"999999999", "999999999"},
        {"2147483647", "999999999"},
        {"1000000000000000000", "999999999"},
    };
    launch(); // with the day's reward
    // The reward is taken before this loop so that it cannot add to a balance under test. Each
    // round edits the file between quit() and launch(), and stores the balance as foreign text,
    // since 1000000000000000000 does not fit an int. That one must show as 999999999 and be saved
    // so too.
    for (const auto& [stored, shown] : balances) {
        quit();
        auto contents = decodePreferences(readFile(folder() / "preferences.json").value()).value();
        contents.values.erase("Counters");
        contents.foreign["Counters"] = stored;
        replaceFile(folder() / "preferences.json", encodePreferences(contents.values, contents.foreign));
        launch();
        EXPECT_EQ(drawnText(game(), "Wallet/Balance/Amount"), shown) << stored;
        EXPECT_FALSE(showsText(game(), "could not be read")) << stored;
        EXPECT_EQ(onDisk().getInt("Counters"), std::stoi(shown)) << stored;
    }
}

// The purchase dialogs and the daily reward read well and lie over nothing of their own, from 4:3 to 21:9.
TEST_F(Shop, ItsDialogsAndTheDailyRewardAreClearAtEverySize) {
    const auto expectClear = [&](const std::string& where) {
        game().run(1);
        expectClearAndReadable(game(), where);
    };
    for (const PixelSize window : everyWindowSize) {
        // A new day makes the next launch owe a reward again; without it the dialog would be
        // missing from the second window size on.
        now += day;
        launch();
        display().setFullScreen(false);
        display().fitWindow(window);
        const std::string size = std::to_string(window.x) + 'x' + std::to_string(window.y);
        expectClear("the daily reward at " + size);
        click(game(), "DailyReward(Clone)/Box/Body/OK");
        click(game(), "Canvas/Minor/Store");
        // With 1000 the card brings up the offer, with 0 the refusal. The 1.1 seconds after Escape
        // let one dialog go before the next click.
        for (const int balance : {1000, 0}) {
            prefs().setInt("Counters", balance);
            click(game(), cardOf(game(), "Astronaut"));
            expectClear((balance ? "the purchase at " : "the failed purchase at ") + size);
            game().tap(Key::Escape);
            game().run(1.1f);
        }
    }
}

TEST_F(Shop, ABoughtMapIsPaidSavedAndPlayableAtOnce) {
    prefs().setInt("Counters", 300);
    openTab(game(), "Maps");
    ASSERT_FALSE(record().maps[4]);
    click(game(), cardOf(game(), "Windmill Ridge"));
    click(game(), "Purchase(Clone)/Box/Body/Buy");
    EXPECT_TRUE(record().maps[4]);
    // 300 less the price of 250 leaves 50, read from the saved file while the game is still
    // running.
    EXPECT_EQ(onDisk().getInt("Counters"), 50);
    EXPECT_EQ(onDisk().getInt("Owned Maps number 4"), 1);

    launch();
    EXPECT_TRUE(record().maps[4]);
    EXPECT_NO_THROW(cardOf(game(), "Half Pipe")) << "the shop opens where it was left";
}

TEST_F(Shop, NeverChargesTwiceOrOverdraws) {
    const LogCapture log;
    buy(game(), "Robot");
    // Calls the confirmation again past the dialog; the 125 below is what a single payment leaves.
    cardOf(game(), "Robot").get<BuyItem>()->Confirmed();
    EXPECT_EQ(prefs().getInt("Counters"), 125);
    EXPECT_TRUE(log.contains("Bought Skin number 0: Robot")) << "the log names what was bought";

    click(game(), cardOf(game(), "Pirate"));
    // The dialog was opened with 125 in the wallet, and one counter goes missing before Buy is
    // pressed, so the price has to be checked again at the confirmation. At 124 nothing may be
    // taken and no ownership key written.
    prefs().setInt("Counters", 124);
    click(game(), "Purchase(Clone)/Box/Body/Buy");
    game().run(1.1f);
    click(game(), cardOf(game(), "Pirate"));
    game().run(0.5f);
    EXPECT_TRUE(showsText(game(), "Purchase Fail!"));
    EXPECT_EQ(prefs().getInt("Counters"), 124);
    EXPECT_FALSE(prefs().has("Owned Skin number 5"));
}

TEST_F(Shop, TheFreeSkinIsWornWithOneClickAndCostsNothing) {
    buy(game(), "Robot");
    // Taken after Robot is paid for, so that any charge for the click on Rookie would show.
    const int counters = prefs().getInt("Counters");
    click(game(), cardOf(game(), "Rookie"));
    game().run(0.5f);
    EXPECT_FALSE(game().scene().find("Purchase(Clone)")) << "nothing to confirm";
    EXPECT_EQ(prefs().getInt("Skinselected"), 8);
    EXPECT_EQ(record().skinID, 8);
    EXPECT_EQ(prefs().getInt("Counters"), counters);
}

TEST_F(Shop, ASkinBringsItsColourButALaterChoiceStays) {
    prefs().setInt("Counters", 1000);
    const ShopItem frogGreen = *game().shared<ShopCatalogue>().find(ShopItemType::Skin, 6)->applyOnSprite;
    buy(game(), "Frog");
    EXPECT_EQ(record().color, frogGreen.foregroundColor);
    EXPECT_EQ(prefs().getInt("Colorselected"), frogGreen.itemID);
    EXPECT_TRUE(prefs().has(ownedKey(ShopItemType::Color, frogGreen.itemID)));

    openTab(game(), "Colours");
    // Marks the colour as owned so that the click wears it at once and opens no purchase.
    prefs().setInt("Owned Color number 8", 1);
    click(game(), cardOf(game(), "Bubblegum"));
    const Color chosen = record().color;
    EXPECT_NE(chosen, frogGreen.foregroundColor);
    openTab(game(), "Skins");
    // The saved skin is put on again at this start, which must not bring its green back over the
    // colour chosen since.
    launch();
    EXPECT_EQ(record().color, chosen);
    EXPECT_TRUE(somebodyWears(game(), "skins/frog/head"));
}

TEST(ShopInAParty, AnUnknownSkinIsShownToFriendsAsTheDefault) {
    Party party(1);
    TestGame& player = party.client(0);
    player.game().prefs().setInt("Skinselected", 999);
    ASSERT_TRUE(party.connect());
    party.run(2);
    EXPECT_EQ(player.shared<SyncData>().skinID, SkinApply::defaultSkin);
    const ShopItem& rookie = *player.shared<ShopCatalogue>().find(ShopItemType::Skin, SkinApply::defaultSkin);
    EXPECT_TRUE(somebodyWears(party.host(), rookie.sprites[0].name()));
}

TEST(ShopInAParty, FriendsSeeABoughtSkinAndANewName) {
    Party party(1);
    ASSERT_TRUE(party.connect());
    party.run(2);
    TestGame& buyer = party.client(0);
    cardOf(buyer, "Robot").get<BuyItem>()->Confirmed();
    renamePlayer(buyer.game(), "Bolt");
    EXPECT_TRUE(party.runUntil([&] {
        return somebodyWears(party.host(), "skins/robot/head") &&
               std::ranges::any_of(party.host().scene().all<SyncName>(),
                                   [](auto tag) { return tag->text->text == "Bolt"; });
    }));

    ASSERT_TRUE(party.startMatch());
    EXPECT_TRUE(party.runUntil([&] { return somebodyWears(party.host(), "skins/robot/head"); }));
}

} // namespace
} // namespace tf
