/*
 * Changes settings through the settings page and the pause menu and checks the display, the shared
 * record and the texts shown, often again after a restart. Both places work on the same values, so
 * each must show what the other has changed. The fixture starts with a launched installation, and
 * launch() restarts it on the same preferences. The last two tests use a match instead, where the
 * match's own settings hold for a time and the player's come back afterwards.
 */
#include "engine/net/network.h"
#include "engine/ui/text.h"
#include "fighter/player_control.h"
#include "frontend/esc_menu.h"
#include "support/installation.h"
#include "support/test_match.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// These paths end in a slash, so that a control's name can be added directly. The Graphics page
// and the Display part of the pause menu name their rows alike, which lets one list of rows serve
// both.
const std::string pauseMenu = "Pause/Panel/Menu/Box/Body/";
const std::string options = "Pause/Panel/Options/Box/Body/";
const std::string graphics = "Graphics/Box/Body/";
const std::vector<std::string> displayRows{"Resolution",    "Full screen",   "Frame rate",
                                           "Vertical sync", "Anti-aliasing", "Frame counter"};

class SettingsPages : public testing::Test, public Installation {
protected:
    SettingsPages() { launch(); }

    void press(const std::string& control) { click(game(), graphics + control); }
    // Leaves the pause menu open on Options. Closing it again takes two presses of Escape, one
    // back to the menu and one out of it. It needs the home menu to be showing, since Escape on a
    // page only closes that page.
    void openOptions() {
        pressEscape();
        click(game(), pauseMenu + "Options");
    }
    bool paused() { return game().scene().first<EscMenu>()->state; }
};

TEST_F(SettingsPages, EveryChoiceTakesEffectAndSurvivesARestart) {
    click(game(), "Canvas/Minor/Settings");
    // The frame rate starts at the screen's own, so two steps down lead to 60 and then 30.
    // Choosing a number also turns vertical sync off, though its button is not pressed.
    for (const char* control : {"Frame rate/Down", "Frame rate/Down", "Anti-aliasing", "Resolution/Down",
                                "Full screen", "Frame counter"})
        press(control);
    click(game(), "Canvas/SettingsMinor/Audio");
    // Music goes from 100 to 90 to 80. Effects start at the top, so Up changes nothing and Down
    // leads to 90; an Up that went beyond 100 would show here.
    for (const char* step : {"Music/Down", "Music/Down", "Effects/Up", "Effects/Down"})
        click(game(), std::string("Audio/Box/Body/") + step);
    pressEscape();
    click(game(), "Canvas/Minor/Profile");
    typeInto(game(), "Account/Box/Body/Name", "Zoë");
    game().tap(Key::Return);

    // The launch at the end of the first round is the restart, so the second round makes the same
    // checks on what was loaded from the disk.
    for (const char* when : {"at once", "after a restart"}) {
        SCOPED_TRACE(when);
        game().run(1.1f);
        EXPECT_EQ(display().frameRate(), 30);
        EXPECT_FALSE(display().verticalSync);
        EXPECT_EQ(display().antiAliasing, 0);
        EXPECT_EQ(display().size(), PixelSize(1600, 900));
        EXPECT_FALSE(display().fullScreen());
        // The counter measures the frames that are run here, not the chosen limit of 30.
        EXPECT_TRUE(showsText(game(), "FPS: 60"));
        EXPECT_EQ(record().volume, 80);
        EXPECT_EQ(record().sfx, 90);
        EXPECT_EQ(record().name, "Zoë");
        EXPECT_EQ(game().scene().find(graphics + "Frame rate/Value")->get<Text>()->text, "30");
        launch();
    }
}

TEST_F(SettingsPages, TheFrameCounterCountsRealFramesHoweverSlow) {
    prefs().setInt("showFPS", 1);
    launch();
    // The rates are fed as frame times, from half a second down to about 7 milliseconds. The 240
    // frames last two minutes at 2 per second and under two seconds at 144.
    for (const int rate : {2, 9, 30, 144}) {
        // Time for the average to settle, and then for a whole display of settled frames.
        for (int frame = 0; frame < 240; ++frame) game().game().frame(1.0f / static_cast<float>(rate));
        EXPECT_TRUE(showsText(game(), "FPS: " + std::to_string(rate))) << rate;
    }
}

TEST_F(SettingsPages, ThePauseMenuChangesOnlyWhatIsPressed) {
    click(game(), "Canvas/Minor/Settings");
    // From the screen's rate by way of 60 and 30 to 15. Opening the pause menu must not put this
    // back to one of its own values.
    for (int i = 0; i < 3; ++i) press("Frame rate/Down");
    pressEscape();
    openOptions();
    click(game(), options + "Display/Anti-aliasing");
    click(game(), options + "Display/Resolution/Down");
    click(game(), options + "Player/Health/Up");
    EXPECT_EQ(display().antiAliasing, 0);
    EXPECT_EQ(display().frameRate(), 15);
    EXPECT_EQ(display().resolution(), PixelSize(1600, 900));
    EXPECT_EQ(record().health, 200) << "one step from the 100 that it showed";

    click(game(), options + "Display/Vertical sync");
    // Switching vertical sync on and off again must bring back the 15 chosen before, which the
    // check after the restart confirms.
    EXPECT_TRUE(display().verticalSync);
    click(game(), options + "Display/Vertical sync");
    // More presses than there are steps: the resolution stops at the screen's size, and the
    // health, which would go from 200 to 1200, stops at 1000.
    for (int i = 0; i < 3; ++i) click(game(), options + "Display/Resolution/Up");
    for (int i = 0; i < 10; ++i) click(game(), options + "Player/Health/Up");
    launch();
    EXPECT_EQ(display().frameRate(), 15);
    EXPECT_EQ(display().antiAliasing, 0);
    EXPECT_EQ(display().resolution(), display().screenSize());
    EXPECT_EQ(record().health, 1000);
}

// The settings page and the pause menu offer every display setting in the same words and controls, and
// each shows what the other changed.
TEST_F(SettingsPages, TheSettingsPageAndThePauseMenuShowTheDisplayAlike) {
    // Describes each row by its kind of control and its text. A row with a Value is a stepper, one
    // with only a Label is a button, and one with neither is reported as missing, so that a lost
    // row shows up in the comparison instead of crashing the test.
    const auto shown = [&](const std::string& page) {
        std::vector<std::string> values;
        for (const std::string& row : displayRows) {
            const auto value = game().scene().find(page + row + "/Value");
            const auto label = game().scene().find(page + row + "/Label");
            values.push_back(value   ? "stepper " + value->get<Text>()->text
                             : label ? "button " + label->get<Text>()->text
                                     : "missing");
        }
        return values;
    };
    const auto onSettingsPage = [&] {
        click(game(), "Canvas/Minor/Settings");
        // Gives the page two steps to fill in its texts before they are read.
        game().step(2);
        std::vector<std::string> values = shown(graphics);
        pressEscape();
        return values;
    };
    const auto inPauseMenu = [&] {
        openOptions();
        game().step(2);
        std::vector<std::string> values = shown(options + "Display/");
        pressEscape();
        pressEscape();
        return values;
    };

    // In the order of displayRows. The full screen button shows True, while the frame counter's
    // button names what a press would do.
    const std::vector<std::string> fresh{"stepper 1920X1080", "button True", "stepper Screen's rate",
                                         "button ON",         "button ON",   "button Show FPS"};
    EXPECT_EQ(onSettingsPage(), fresh);
    EXPECT_EQ(inPauseMenu(), fresh);

    openOptions();
    click(game(), options + "Display/Frame rate/Down");
    click(game(), options + "Display/Anti-aliasing");
    click(game(), options + "Display/Frame counter");
    pressEscape();
    pressEscape();
    // Three controls were pressed but four rows differ: picking 60 in place of the screen's rate
    // has switched vertical sync off.
    const std::vector<std::string> changed{"stepper 1920X1080", "button True", "stepper 60",
                                           "button OFF",        "button OFF",  "button Hide FPS"};
    EXPECT_EQ(onSettingsPage(), changed);
    EXPECT_EQ(inPauseMenu(), changed);
}

TEST_F(SettingsPages, UnusableStoredValuesFallBackToTheirDefaults) {
    for (const char* key : {"targetFPS", "resX", "lastShop", "volume", "health", "aA"})
        prefs().setInt(key, -7);
    // With vertical sync off the frame rate is a number of its own, so the fallback for the bad
    // one can be seen.
    prefs().setInt("vsync", 0);
    // The wrong kind of value, a key that does not exist and a name of blanks: each falls back by
    // itself, and the other settings are not lost with it.
    prefs().setString("sfx", "loud");
    prefs().setString("space", "NoSuchKey");
    prefs().setString("name", "  ");
    launch();
    EXPECT_EQ(display().targetFrameRate, 60);
    EXPECT_EQ(display().resolution(), display().screenSize());
    EXPECT_EQ(display().antiAliasing, 2);
    EXPECT_EQ(prefs().getInt("lastShop"), 0);
    EXPECT_EQ(record().volume, 100);
    EXPECT_EQ(record().sfx, 100);
    EXPECT_EQ(record().health, 100);
    EXPECT_EQ(record().space, Key::Space);
    EXPECT_TRUE(record().name.starts_with("Rookie "));
}

TEST_F(SettingsPages, EscapeBacksOutOneStepAtATime) {
    click(game(), "Canvas/Minor/Settings");
    pressEscape();
    EXPECT_TRUE(visible(game(), "Canvas/Minor"));
    EXPECT_FALSE(paused());

    openOptions();
    click(game(), options + "Keys");
    // The binding now waits for a key. The first Escape in the loop ends only that wait, so the
    // Keys page is still open after it; the next two lead to Options and to the menu.
    click(game(), "Pause/Panel/Keys/Box/Body/Bindings/Jump");
    for (const std::string page : {"Keys", "Options", "Menu"}) {
        pressEscape();
        EXPECT_TRUE(game().scene().find("Pause/Panel/" + page)) << page;
    }
    pressEscape();
    EXPECT_FALSE(paused());
}

TEST(PauseInAMatch, KeepsTheMatchSettingsAndHoldsTheFighter) {
    // The player's own health is set to 900 before the match, yet the match runs at its own 100.
    // The two numbers differ so that the checks can tell which of them is in force.
    TestMatch match({.prepare = [](TestGame& peer) { peer.game().prefs().setInt("health", 900); }});
    TestGame& host = match.host();
    EXPECT_EQ(host.shared<SyncData>().health, 100);

    const auto control = localFighter(host).get<PlayerControl>();
    // The key stays held through the pause, so the fighter's movement must be cleared by the
    // pausing itself and not by a release.
    host.hold(Key::D);
    host.step(2);
    ASSERT_TRUE(control->d);
    host.tap(Key::Escape);
    host.step(2);
    EXPECT_FALSE(control->enabled());
    EXPECT_FALSE(control->d) << "it would walk on, off the edge";
    click(host, pauseMenu + "Resume");
    host.step();
    EXPECT_TRUE(control->enabled());

    // Opened by the button on the screen this time, so both ways into the pause menu are used.
    click(host, "PauseCanvas/Open");
    click(host, pauseMenu + "Leave match");
    host.run(1);
    EXPECT_EQ(host.scene().name(), "Lobby");
    // Leaving brings the player's stored health back; the match's 100 must not be carried into the
    // lobby or over the preference.
    EXPECT_EQ(host.shared<SyncData>().health, 900);
}

TEST(MatchSettings, ACampaignLevelsHealthDoesNotFollowThePlayerHome) {
    // A health far from the usual 100 makes it plain if the level's value is still in force after
    // the match.
    TestMatch match({.bots = 1, .health = 2400});
    // Here the match ends because its network stops, not through the menu, and the player's own
    // health must come back on this way out too.
    match.host().game().network().stop();
    match.run(1.0f);
    EXPECT_EQ(match.host().shared<SyncData>().health, 100);
}

} // namespace
} // namespace tf
