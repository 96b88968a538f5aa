/*
 * Rebinds keys as a player does, by clicking an action's field and pressing a key. The result is
 * compared in the places that must agree: the member of SyncData, the caption in the field and the
 * stored preference. Each test has a game of its own, so bindings do not carry over.
 */
#include "engine/prefs/preferences.h"
#include "engine/ui/text.h"
#include "shared/sync_data.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

std::string fieldPath(const std::string& action) {
    return "Canvas/Keys/Box/Body/" + action;
}

std::string shownKey(TestGame& game, const std::string& action) {
    return game.scene().find(fieldPath(action) + "/Text")->get<Text>()->text;
}

void openKeyPage(TestGame& game) {
    game.step();
    click(game, "Canvas/Minor/Settings");
    click(game, "Canvas/SettingsMinor/Keys");
}

// The two further steps let the page take the key and redraw its caption before a test looks.
void press(TestGame& game, Key key) {
    game.tap(key);
    game.step(2);
}

TEST(KeyPage, TheNextKeyIsBoundAndStoredWithoutTouchingTheColour) {
    TestGame game;
    openKeyPage(game);
    Preferences& prefs = game.game().prefs();
    // A colour value is stored as "r", which is also the name of Reload's member. The key is
    // therefore stored as "reload", and this value must survive.
    prefs.setFloat("r", 0.25f);

    click(game, fieldPath("Reload"));
    press(game, Key::Tab);
    // The field stopped waiting when it got Tab, so Q must change nothing.
    press(game, Key::Q);

    EXPECT_EQ(game.shared<SyncData>().r, Key::Tab);
    EXPECT_EQ(shownKey(game, "Reload"), "TAB");
    EXPECT_EQ(prefs.getString("reload"), "Tab");
    EXPECT_EQ(prefs.getFloat("r"), 0.25f);
}

TEST(KeyPage, OnlyTheFieldThatWasPressedLastWaitsAndEscapeBindsNothing) {
    TestGame game;
    openKeyPage(game);
    click(game, fieldPath("Left"));
    // This click takes the wait away from Left, so Q goes to Right and Left keeps A.
    click(game, fieldPath("Right"));
    press(game, Key::Q);
    click(game, fieldPath("Jump"));
    press(game, Key::Escape);

    const SyncData& bound = game.shared<SyncData>();
    EXPECT_EQ(bound.a, Key::A);
    EXPECT_EQ(bound.d, Key::Q);
    EXPECT_EQ(bound.space, Key::Space);
    EXPECT_TRUE(showsText(game, "Space"));
}

// No key does two things: a key that another action has swaps with it, and a slot key is refused.
TEST(KeyPage, AKeyInUseIsSwappedAndASlotKeyRefusedWithAWord) {
    TestGame game;
    openKeyPage(game);
    click(game, fieldPath("Jump"));
    // D belongs to Right, so Right gets the Space that Jump gives up. Both sides of the swap must
    // reach the captions and the preferences.
    press(game, Key::D);
    const SyncData& bound = game.shared<SyncData>();
    EXPECT_EQ(bound.space, Key::D);
    EXPECT_EQ(bound.d, Key::Space);
    EXPECT_EQ(shownKey(game, "Right"), "SPACE");
    EXPECT_EQ(game.game().prefs().getString("d"), "Space");
    EXPECT_TRUE(showsText(game, "D is now Jump, and Right moved to Space."));

    click(game, fieldPath("Reload"));
    press(game, Key::Digit2);
    // A refused key leaves the old binding in place, in the member as well as in the caption.
    EXPECT_EQ(bound.r, Key::R);
    EXPECT_EQ(shownKey(game, "Reload"), "R");
    EXPECT_TRUE(showsText(game, "2 chooses a weapon slot"));

    click(game, fieldPath("Reload"));
    press(game, Key::Digit5);
    EXPECT_EQ(bound.r, Key::Digit5);
    EXPECT_FALSE(showsText(game, "chooses a weapon slot")) << "a later word replaces an earlier one";
    EXPECT_TRUE(showsText(game, "5 is now Reload."));
}

TEST(KeyPage, StoredKeysAreRestoredAndUnknownNamesIgnored) {
    TestGame game;
    // Both names are stored before the page is opened. The one that names no key must leave the
    // default F alone.
    game.game().prefs().setString("s", "Down");
    game.game().prefs().setString("f", "no such key");
    openKeyPage(game);

    EXPECT_EQ(game.shared<SyncData>().s, Key::Down);
    EXPECT_EQ(shownKey(game, "Crouch"), "Down");
    EXPECT_EQ(game.shared<SyncData>().f, Key::F);
}

} // namespace
} // namespace tf
