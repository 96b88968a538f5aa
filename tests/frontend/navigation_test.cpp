/*
 * Drives the real menu by clicks and key presses and checks which pages show, where they lie and
 * whether they can be read. The fixture starts a fresh game for each test and lets it settle; the
 * tests then walk through menuSections(), open each page by its tab and go back home before the
 * next section. Layout tests repeat such a walk at several window sizes. Clicks need their target
 * on the screen, so the order of opening and closing pages matters throughout.
 */
#include "content/menu/sections.h"
#include "engine/game.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "fighter/sync_name.h"
#include "frontend/canvas_setup.h"
#include "frontend/escape.h"
#include "frontend/panels.h"
#include "frontend/player_identity.h"
#include "shared/names.h"
#include "shared/pref_keys.h"
#include "shared/sync_data.h"
#include "support/extra_arena.h"
#include "support/ui_driver.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tf {
namespace {

// Each test gets a new fixture and so a new game, which means that a page left open or a window
// left small cannot affect the next test.
class Navigation : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    Navigation() { game.run(1); }

    /// The menus and pages on the screen once everything has come to rest.
    Names onScreen() {
        // A second of play lets the page transitions finish; without it a page on its way out
        // could still be counted.
        game.run(1);
        Names names;
        // Names come in the order of the canvas's children, and the tests compare them in that
        // order: the bar or main menu first, then the page. Children without a Panel, or that are
        // not visible, are left out.
        for (const GameObject* child : game.scene().find("Canvas")->children())
            if (child->get<Panel>() && visible(game, "Canvas/" + child->name()))
                names.push_back(child->name());
        return names;
    }

    TestGame game;
};

TEST_F(Navigation, EveryPageOpensAloneAndLeadsBackHome) {
    for (const MenuSection& section : menuSections()) {
        // Checked at the start of every section, so it also proves that the previous section's
        // Back led home.
        EXPECT_EQ(onScreen(), (Names{"Main", "Minor"}));
        click(game, "Canvas/Minor/" + section.button);
        for (const MenuPage& page : section.pages) {
            // A section with a single page is opened by its button alone, so there is no tab to
            // press.
            if (section.pages.size() > 1) click(game, section.bar + "/" + page.name);
            EXPECT_EQ(onScreen(), (Names{section.bar, page.name}));
        }
        click(game, section.bar + "/Back");
    }
}

TEST_F(Navigation, TheAccountsLinksLeadToTheirOwnPages) {
    click(game, "Canvas/Minor/Profile");
    // This link switches to another section, so the bar changes along with the page. The next step
    // goes back through the new bar's own Account tab.
    click(game, "Canvas/Account/Box/Body/Scores");
    EXPECT_EQ(onScreen(), (Names{"ProfileMinor", "Statistics"}));
    click(game, "ProfileMinor/Account");
    click(game, "Canvas/Account/Box/Body/Achievements");
    EXPECT_EQ(onScreen(), (Names{"ProfileMinor", "Achievements"}));
}

// A screen wider than the menu's own shape adds room at both sides, so no page is left at an edge.
TEST_F(Navigation, OnAWideScreenEveryPageKeepsToTheMiddle) {
    constexpr Vec2 wide{3440, 1440};
    game.game().display().setFullScreen(false);
    game.game().display().fitWindow(wide);
    // The width that the layout takes when it is scaled to the window's height. If the reference
    // were 16:9, the band would be 2560 wide at a height of 1440, leaving 440 pixels at each side
    // of 3440.
    const float band = Canvas::referenceSize.x * wide.y / Canvas::referenceSize.y;
    for (const MenuSection& section : menuSections()) {
        click(game, "Canvas/Minor/" + section.button);
        for (const MenuPage& page : section.pages) {
            if (section.pages.size() > 1) click(game, section.bar + "/" + page.name);
            game.run(1);
            const Rect box =
                game.scene().find("Canvas/" + page.name + "/Box")->get<RectTransform>()->frame().area;
            EXPECT_GE(box.min.x, (wide.x - band) / 2) << page.name;
            EXPECT_LE(box.max.x, (wide.x + band) / 2) << page.name;
        }
        click(game, section.bar + "/Back");
    }
}

// The smallest window that the game allows still shows every word at a size that can be read.
TEST_F(Navigation, AtTheSmallestWindowEveryTextCanBeRead) {
    const int levels = shippedLevelCount();
    // Grades rise by this much per graded level: level 0 stores 10, level 2 stores 20, level 4
    // stores 30. The records are written before the lobby loads, so that the menu is built with
    // them.
    constexpr float gradeStep = 10;
    // Every other level has a grade, of every kind, and the others none yet.
    for (int level = 0; level < levels; level += 2)
        game.game().prefs().setFloat(prefKeys::levelRecord(level),
                                     gradeStep * static_cast<float>(level / 2 + 1));
    game.scene().load(scenes::lobby);
    // After the menu has restored the stored screen settings.
    game.step(2);
    game.game().display().setFullScreen(false);
    game.game().display().fitWindow({800, 600});
    const auto expectReadable = [&](const std::string& where) {
        game.run(1);
        for (const std::string& text : unreadableTexts(game)) ADD_FAILURE() << where << ": " << text;
    };
    // The reward dialog lies over the menu after the load, so it is checked first and must be
    // closed before the section buttons can be clicked.
    expectReadable("the daily reward");
    click(game, "DailyReward(Clone)/Box/Body/OK");
    expectReadable("home");
    for (const MenuSection& section : menuSections()) {
        click(game, "Canvas/Minor/" + section.button);
        for (const MenuPage& page : section.pages) {
            if (section.pages.size() > 1) click(game, section.bar + "/" + page.name);
            expectReadable(page.name);
        }
        click(game, section.bar + "/Back");
    }
    game.tap(Key::Escape);
    expectReadable("the escape dialog");
}

// No control or text lies over another on any page, panel or dialog, from 4:3 to 21:9.
TEST_F(Navigation, AtEverySizeNothingCoversAnything) {
    // Reports every overlapping pair as a failure of its own with the size and page, and goes on,
    // so one run lists all the collisions.
    const auto expectClear = [&](const std::string& where) {
        game.run(1);
        for (const std::string& pair : overlaps(game)) ADD_FAILURE() << where << ": " << pair;
    };
    game.game().display().setFullScreen(false);
    for (const PixelSize window : everyWindowSize) {
        game.game().display().fitWindow(window);
        const std::string size = fmt::format("at {}x{}, ", window.x, window.y);
        expectClear(size + "home");
        for (const MenuSection& section : menuSections()) {
            click(game, "Canvas/Minor/" + section.button);
            for (const MenuPage& page : section.pages) {
                if (section.pages.size() > 1) click(game, section.bar + "/" + page.name);
                expectClear(size + page.name);
            }
            click(game, section.bar + "/Back");
        }
        // All sections have been left by now, so Escape opens the pause menu instead of closing a
        // page.
        game.tap(Key::Escape);
        expectClear(size + "the pause menu");
        // The order matters: Options is opened from the pause menu, and Keys from the Options
        // page, which must therefore be showing already.
        for (const std::string page : {"Options", "Keys"}) {
            click(game,
                  "Pause/Panel/" + std::string(page == "Keys" ? "Options" : "Menu") + "/Box/Body/" + page);
            expectClear(size + "the pause menu's " + page);
        }
        // One Escape for each layer, from Keys to Options to the menu to closed. The wait after
        // each lets the layer go before the next press, and the next window size starts from home
        // again.
        for (int back = 0; back < 3; ++back) game.tap(Key::Escape), game.run(0.6f);
    }
}

// The menu's fighter wears the longest name whole, and on the screen, wherever it stands beside a page.
TEST_F(Navigation, TheMenuFightersLongestNameStaysWholeOnTheScreen) {
    // Sixteen characters, one of them outside ASCII, so the name takes 17 bytes in UTF-8. A limit
    // that counted bytes would treat it as longer than it is.
    const std::string name = "Zoë the Magnific";
    renamePlayer(game.game(), name);
    game.game().display().setFullScreen(false);
    for (const PixelSize window : everyWindowSize) {
        game.game().display().fitWindow(window);
        for (const std::string page : {"Main", "Settings"}) {
            // Main is the home menu and is already showing, so only Settings needs a click.
            if (page != "Main") click(game, "Canvas/Minor/" + page);
            game.run(1);
            const WorldText& tag = *game.scene().first<SyncName>()->text;
            const View view = Camera::main(game.scene())->view();
            // Uses the pose in which the tag is drawn, so the box that is measured is the one on
            // the screen. The text shown must equal the full name, which rules out a shortened one
            // that would fit more easily.
            const WorldText::Placement placed = tag.place(view, tag.object().drawnPose());
            const std::string where = fmt::format("{} at {}x{}", page, window.x, window.y);
            EXPECT_EQ(placed.shown, name) << where;
            EXPECT_GE(placed.corner.x, 0) << where;
            EXPECT_LE(placed.corner.x + placed.extent.x, view.frameSize.x) << where;
        }
        // Leaves Settings, so that the next window size begins with the home menu.
        game.tap(Key::Escape);
        game.run(1);
    }
}

// "Level 21", or any other, and its lock share a row of a narrow card, at every size.
TEST_F(Navigation, ALevelsNumberKeepsClearOfItsBadge) {
    click(game, "Canvas/Minor/SinglePlayer");
    for (const PixelSize window : {PixelSize{800, 600}, PixelSize{1280, 720}}) {
        game.game().display().setFullScreen(false);
        game.game().display().fitWindow(window);
        game.run(1);
        for (int level = 1; level <= shippedLevelCount(); ++level) {
            const std::string card =
                "Canvas/Campaign/Box/Body/Scroll/View/Levels/Level" + std::to_string(level);
            // The list scrolls, so the card has to be moved into view before it is measured. If
            // that fails the test stops, since the positions after it would mean nothing.
            ASSERT_TRUE(bringIntoView(game, *game.scene().find(card))) << card;
            const float badge = game.scene().find(card + "/Icon")->get<RectTransform>()->frame().area.min.x;
            // The second value of the span is the text's right end, which must stay left of the
            // badge's left edge.
            EXPECT_LT(textSpan(game, card + "/Number").second, badge)
                << "Level " << level << " at " << window.x;
        }
    }
}

TEST_F(Navigation, HastyPressesEndOnTheLastPagePressed) {
    click(game, "Canvas/Minor/Settings");
    // The last press returns to a page whose images are still due to be switched off.
    for (const auto tab : {"Audio", "Keys", "Graphics", "Audio"})
        click(game, std::string("SettingsMinor/") + tab);
    EXPECT_EQ(onScreen(), (Names{"SettingsMinor", "Audio"}));
    click(game, "SettingsMinor/Keys");
    click(game, "SettingsMinor/Audio");
    EXPECT_EQ(onScreen(), (Names{"SettingsMinor", "Audio"}));
    // The page that was left must really be off, down to its title's text, and not merely lie
    // behind the one showing.
    EXPECT_FALSE(game.scene().find("Canvas/Keys/Box/Title")->get<Text>()->enabled());
}

// The shop stands at the left and the settings pages in the middle; beside each the fighter stands in the
// room that the page leaves, clear of the page, also on the smallest window.
TEST_F(Navigation, TheFighterStandsInTheRoomBesideAPage) {
    struct Case {
        std::string button, bar, tab;
        PixelSize window;
    };
    for (const auto& [button, bar, tab, window] : {Case{"Store", "ShopMinor", "Shop", Display::defaultSize},
                                                   Case{"Settings", "SettingsMinor", "Graphics", {800, 600}},
                                                   Case{"Settings", "SettingsMinor", "Audio", {1280, 720}}}) {
        game.game().display().setFullScreen(false);
        game.game().display().fitWindow(window);
        click(game, "Canvas/Minor/" + button);
        // The shop's first page needs no tab press; the settings pages are chosen by theirs.
        if (tab != "Shop") click(game, bar + "/" + tab);
        // Gives the fighter time to reach its place before the first measurement.
        game.run(4);
        const Rect page = game.scene().find("Canvas/" + tab + "/Box")->get<RectTransform>()->frame().area;
        // The room runs from the page's right edge to the window's. With a page ending at 500 in a
        // window 800 wide, its middle is at 650, and the fighter may be 50 pixels off, a sixteenth
        // of the width.
        const float roomsMiddle = (page.max.x + static_cast<float>(window.x)) / 2;
        // Measured once a second for three seconds, so a fighter that only passes through the
        // middle does not count as standing there.
        for (int second = 0; second < 3; ++second) {
            game.run(1);
            const Vec3 fighter = game.scene().find(objects::demoFighter)->position();
            EXPECT_NEAR(Camera::main(game.scene())->worldToScreen(fighter).x, roomsMiddle, window.x / 16)
                << tab;
        }
        click(game, bar + "/Back");
    }
}

// A screen wider than the layout adds room at both sides, around the home menu, the tab bars and the wallet
// as around the pages, so that the menu keeps together in the middle.
TEST_F(Navigation, AWideScreenKeepsTheMenuTogetherInTheMiddle) {
    const std::vector<std::string> widgets{"Canvas/Main",     "Canvas/Minor",    "Canvas/Pause/Wallet",
                                           "ShopMinor/Back",  "Canvas/Shop/Box", "SettingsMinor/Audio",
                                           "Canvas/Audio/Box"};
    // Each widget's left edge from the middle of the screen, in layout units.
    const auto fromMiddle = [&](PixelSize window) {
        game.game().display().setFullScreen(false);
        game.game().display().fitWindow(window);
        game.run(1);
        std::vector<float> edges;
        for (const std::string& path : widgets) {
            const UiFrame frame = game.scene().find(path)->get<RectTransform>()->frame();
            // Dividing by the scale makes window sizes comparable. An edge at 360 in a window 1920
            // wide with scale 1 gives -600, and so does an edge at 920 in one 3440 wide with scale
            // 4/3.
            edges.push_back((frame.area.min.x - static_cast<float>(window.x) / 2) / frame.scale.x);
        }
        return edges;
    };
    const std::vector<float> wide = fromMiddle({3440, 1440});
    const std::vector<float> usual = fromMiddle({1920, 1080});
    for (std::size_t i = 0; i < widgets.size(); ++i) EXPECT_NEAR(wide[i], usual[i], 1) << widgets[i];
}

TEST_F(Navigation, OnlyThePlayButtonKeepsTheWishForTheCampaign) {
    // A reference to the shared value itself, so the later checks see what the menu has done to
    // it.
    bool& wish = game.shared<SyncData>().openCampaignScreen;
    wish = true;
    click(game, "Canvas/Minor/SinglePlayer");
    EXPECT_TRUE(wish);
    // Going back gives the wish up; otherwise it would still be set when the player next came to
    // the menu.
    click(game, "PlayMinor/Back");
    EXPECT_FALSE(wish);
}

TEST_F(Navigation, AMessageCoversTheMenuAndOutlivesASceneLoad) {
    // Two messages in a row, then a scene load: the later text must be the one showing, on a
    // single canvas that survived the load.
    showMessage(game.scene(), "First", "");
    showMessage(game.scene(), "ERROR", "The host has left");
    game.scene().load(scenes::lobby);
    game.run(1);
    EXPECT_EQ(game.scene().all<DontDestroyCanvas>().size(), 1u);
    EXPECT_TRUE(showsText(game, "The host has left"));
    // The button still exists but cannot be pressed, because the message lies over it.
    EXPECT_FALSE(reachable(game, *game.scene().find("Canvas/Minor/Settings")));

    click(game, "NoDestroyCanvas/Message/Box/Body/OK");
    game.run(1);
    EXPECT_FALSE(visible(game, messageDialogPath)) << "being opened twice must not bring it back";
}

TEST_F(Navigation, EscapeAsksBeforeQuittingWhereThereIsNoPauseMenu) {
    // Without the pause menu, the Escape component is the one to answer the key, so it is switched
    // on by hand.
    game.scene().find("Canvas/Pause")->setActive(false);
    game.scene().first<Escape>()->setEnabled(true);
    // The key is pressed twice before any answer. Once Stay is clicked no copy of the dialog may
    // be left, so a second one opened by the second press would fail the check below.
    for (int press = 0; press < 2; ++press) {
        game.tap(Key::Escape);
        game.step();
    }
    click(game, "Escape(Clone)/Box/Body/Stay");
    game.run(1.1f);
    EXPECT_FALSE(game.scene().find("Escape(Clone)"));
    EXPECT_FALSE(game.game().quitting());

    game.tap(Key::Escape);
    click(game, "Escape(Clone)/Box/Body/Quit");
    EXPECT_TRUE(game.game().quitting());
}

TEST_F(Navigation, ALabelSinksWithTheScreensHeightAndComesBack) {
    game.game().display().setFullScreen(false);
    game.game().display().fitWindow({3840, 2160});
    const auto label = game.scene().find("Canvas/Minor/Settings/Label")->get<RectTransform>();
    const float resting = label->screenPosition().y;
    {
        // The finger presses on construction and lets go at the end of this block, which is why
        // the label is back one step later. Dragging it far to the side shows that the label stays
        // down while the press lasts.
        Finger finger(game, "Canvas/Minor/Settings");
        finger.drag({2000, 0});
        game.step();
        // At a height of 2160 the label sinks ten pixels. Screen y grows upwards, so sinking means
        // a smaller value.
        EXPECT_FLOAT_EQ(label->screenPosition().y, resting - 10);
    }
    game.step();
    EXPECT_FLOAT_EQ(label->screenPosition().y, resting);
}

} // namespace
} // namespace tf
