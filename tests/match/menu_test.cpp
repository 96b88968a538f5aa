/*
 * Walks through the lobby's menu and checks which levels, maps and modes it offers, what it
 * refuses and in which words. Saved records show on the level cards once the lobby scene loads, so
 * tests write them first and then load it again, while clicks and typing change SyncData and the
 * network's port in the running game. Tests with an added arena, a chosen seed or several peers
 * build their own games; the others share the MatchMenu fixture. Card names count levels from 1,
 * while records and chunkID count from 0.
 */
#include "engine/net/lobby.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "frontend/locked_note.h"
#include "match/level_start.h"
#include "match/player_management.h"
#include "match/set_maps_and_gamemodes.h"
#include "menu_steps.h"
#include "shared/names.h"
#include "shared/pref_keys.h"
#include "shared/sync_data.h"
#include "support/extra_arena.h"
#include "support/party.h"
#include "world/arena_catalogue.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tf {
namespace {

using testing::HasSubstr;

class MatchMenu : public testing::Test {
protected:
    MatchMenu() { game.step(2); }

    // Loads the lobby anew so that its cards are made from the preferences as they are now.
    // SyncData belongs to the game and not to the scene, so data stays valid across it.
    void reopen() {
        game.scene().load(scenes::lobby);
        game.step(3);
    }
    // The card must be in the loaded scene, since the result of find() is dereferenced; a
    // reference taken before reopen() belongs to the old scene.
    GameObject& level(int number) { return *game.scene().find("Levels/Level" + std::to_string(number)); }

    // Must be declared first: the two references below are bound from it, and members are
    // initialised in the order of their declaration.
    TestGame game;
    SyncData& data = game.shared<SyncData>();
    Preferences& prefs = game.game().prefs();
};

TEST_F(MatchMenu, RecordsGradeLevelsAndOpenTheNext) {
    // Covers both sides of the limits: 19.9 is still F and 20 is F Plus, 99.9 is A and 100 is A
    // Plus, and far beyond 100 it stays A Plus. A record of 0 counts as a finished level with the
    // grade F, not as none.
    const std::vector<std::pair<float, std::string>> grades{
        {0, "F"}, {19.9f, "F"}, {20, "F Plus"}, {55, "C"}, {99.9f, "A"}, {100, "A Plus"}, {1e30f, "A Plus"}};
    for (int i = 0; i < std::ssize(grades); ++i) prefs.setFloat(prefKeys::levelRecord(i), grades[i].first);
    reopen();

    for (int i = 0; i < std::ssize(grades); ++i) {
        EXPECT_EQ(level(i + 1).child(0).get<Text>()->text, "Grade: " + grades[i].second);
    }
    // The seven records belong to Levels 1 to 7, so Level 8 is the first without one: open, as
    // Level 7 is done, but ungraded. Level 9 waits for it.
    EXPECT_EQ(level(8).child(0).get<Text>()->text, "Uncompleted");
    EXPECT_EQ(level(8).child(2).get<Text>()->text, "Level 8");
    EXPECT_TRUE(level(8).get<Button>()->interactable);
    EXPECT_FALSE(level(9).get<Button>()->interactable);
}

TEST_F(MatchMenu, RecordsThatNoPlayCanLeaveAreIgnored) {
    const int levels = static_cast<int>(game.shared<ArenaCatalogue>().levels.size());
    // Record 2 would be Level 3, which cannot have been played while Level 2 has no record. The
    // last two lie at and beyond the end of the catalogue and belong to no card.
    for (const int chunkID : {0, 2, levels - 1, levels, levels + 20})
        prefs.setFloat(prefKeys::levelRecord(chunkID), 100);
    // Replaces the 100 just written for Level 1. A record below zero is graded F like 0 and still
    // opens Level 2.
    prefs.setFloat(prefKeys::levelRecord(0), -50);
    reopen();

    EXPECT_EQ(level(1).child(0).get<Text>()->text, "Grade: F");
    EXPECT_EQ(level(2).child(0).get<Text>()->text, "Uncompleted");
    EXPECT_TRUE(level(2).get<Button>()->interactable);
    // Level 4 is here because the stray record 2 would open it if it counted.
    for (const int locked : {3, 4, levels}) {
        EXPECT_EQ(level(locked).child(0).get<Text>()->text, "Uncompleted") << locked;
        EXPECT_FALSE(level(locked).get<Button>()->interactable) << locked;
    }
}

// A press on a locked level or map does not start it, but shakes its padlock and says why.
TEST_F(MatchMenu, ALockedLevelOrMapSaysWhyWhenPressed) {
    const auto pressLocked = [&](GameObject& control, std::string_view why) {
        const RectTransform& padlock = *control.get<LockedNote>()->padlock;
        const Vec2 rest = padlock.offset();
        click(game, control);
        // Three steps catch the padlock in mid-shake; a second later it has to be back exactly
        // where it was.
        game.step(3);
        EXPECT_NE(padlock.offset(), rest);
        EXPECT_TRUE(showsText(game, why));
        game.run(1);
        EXPECT_EQ(padlock.offset(), rest);
        game.run(MenuNote::shownSeconds);
        EXPECT_FALSE(showsText(game, why));
    };
    click(game, "Canvas/Minor/SinglePlayer");
    pressLocked(level(3), "Win Level 2 to open Level 3.");
    EXPECT_FALSE(networkOf(game).active());

    click(game, "PlayMinor/FreeForAll");
    GameObject& map = *game.scene().find("Maps/Windmill Ridge");
    pressLocked(map, "Buy the map Windmill Ridge in the shop, for 250 counters.");
    EXPECT_FALSE(map.get<Toggle>()->isOn());
    EXPECT_FALSE(level(1).get<LockedNote>()) << "what is never locked needs no word";
}

TEST(MatchMenuArenas, AnArenaAddedAsAFileBecomesTheLastLevel) {
    const AssetsWithExtraArena assets;
    const int last = assets.number();
    TestGame game(TestGame::Content::tumblefire, assets.setup());
    game.step(2);
    ASSERT_EQ(std::ssize(game.shared<ArenaCatalogue>().levels), last);

    const auto card = [&](int number) -> GameObject& {
        return *game.scene().find("Levels/Level" + std::to_string(number));
    };
    for (const int number : {1, last - 1, last})
        EXPECT_EQ(card(number).child(2).get<Text>()->text, "Level " + std::to_string(number));
    EXPECT_EQ(card(last).child(1).get<Text>()->text, AssetsWithExtraArena::name);
    EXPECT_EQ(card(last).get<StartCampaignLevel>()->chunkID, last - 1);

    // Not marked for the free-for-all, it is no map there, and the marked ones keep their places.
    EXPECT_EQ(std::ssize(game.shared<SyncData>().maps), last);
    EXPECT_TRUE(game.scene().find("Maps/Green Acres"));
    EXPECT_FALSE(game.scene().find(std::string("Maps/") + std::string(AssetsWithExtraArena::name)));
    EXPECT_EQ(game.scene().find("Maps/Half Pipe")->get<SetMapsAndGamemodes>()->id, 7);
}

// The word on a locked press lies over no control at any size, and goes as soon as its page does.
TEST_F(MatchMenu, ALockedPressesWordCoversNothingAndGoesWithItsPage) {
    const std::string why = "Buy the map Windmill Ridge in the shop, for 250 counters.";
    game.game().display().setFullScreen(false);
    click(game, "Canvas/Minor/SinglePlayer");
    for (const PixelSize window : everyWindowSize) {
        game.game().display().fitWindow(window);
        click(game, "PlayMinor/FreeForAll");
        click(game, "Maps/Windmill Ridge");
        game.run(0.6f);
        ASSERT_TRUE(showsText(game, why));
        expectClearAndReadable(game, std::to_string(window.x) + 'x' + std::to_string(window.y));
        click(game, "PlayMinor/Campaign");
        game.run(0.6f);
        EXPECT_FALSE(showsText(game, why)) << "the word goes with its page";
    }
}

// More levels than the page has room for scroll into view, by wheel, keys, mouse and finger, on the smallest
// and the widest screens, and the cards stay the size that they have with the shipped levels.
TEST(MatchMenuArenas, EveryLevelScrollsIntoViewAndTheCardsKeepTheirSize) {
    const AssetsWithExtraArena assets;
    const std::string lastCard = "Levels/Level" + std::to_string(assets.number());
    TestGame shipped;
    TestGame game(TestGame::Content::tumblefire, assets.setup());
    const auto cardOf = [](TestGame& peer, const std::string& path) -> GameObject& {
        return *peer.scene().find(path);
    };
    // Rounding to whole units keeps tiny differences of layout between the two games from
    // counting.
    const auto sizeOf = [&](TestGame& peer, const std::string& path) {
        peer.game().ui().placed(); // Which lays the cards out.
        return glm::round(cardOf(peer, path).get<RectTransform>()->frame().area.size());
    };
    const auto shows = [&](const std::string& path) {
        game.run(0.2f);
        return reachable(game, cardOf(game, path));
    };
    for (TestGame* peer : {&shipped, &game}) {
        peer->step(2);
        click(*peer, "Canvas/Minor/SinglePlayer");
    }
    for (const PixelSize window : {PixelSize{800, 600}, PixelSize{3440, 1440}}) {
        SCOPED_TRACE(window.x);
        for (TestGame* peer : {&shipped, &game}) {
            peer->game().display().setFullScreen(false);
            peer->game().display().fitWindow(window);
            peer->run(1);
        }
        EXPECT_EQ(sizeOf(game, "Levels/Level1"), sizeOf(shipped, "Levels/Level1"));
        EXPECT_EQ(sizeOf(game, lastCard), sizeOf(game, "Levels/Level1"));
        // The checks below prove something only if the last card begins out of view; when it fits
        // without scrolling, the test stops here.
        ASSERT_FALSE(shows(lastCard)) << "the page has room for more than it did";

        for (const auto& [there, back] :
             {std::pair{Key::End, Key::Home}, std::pair{Key::PageDown, Key::PageUp}}) {
            game.tap(there);
            EXPECT_TRUE(shows(lastCard)) << keyName(there);
            EXPECT_FALSE(shows("Levels/Level1")) << keyName(there);
            game.tap(back);
            EXPECT_TRUE(shows("Levels/Level1")) << keyName(back);
        }

        // A drag that starts on a card scrolls, and does not press it.
        const float rows = sizeOf(game, "Levels/Level1").y * 1.5f;
        {
            Finger finger(game, "Levels/Level8");
            finger.drag({0, rows});
        }
        EXPECT_TRUE(shows(lastCard)) << "by finger";
        game.tap(Key::Home);
        game.step();
        // Measured only after Home and a step, because the finger's scroll had moved the card.
        const Vec2 middle = cardOf(game, "Levels/Level8").get<RectTransform>()->frame().area.centre();
        game.game().input().feedButton(MouseButton::left, true, middle);
        // A step between the press, the move and the release lets the game see a drag in progress
        // instead of three events at once.
        game.step();
        game.movePointer(middle + Vec2(0, rows));
        game.step();
        game.game().input().feedButton(MouseButton::left, false, middle + Vec2(0, rows));
        EXPECT_TRUE(shows(lastCard)) << "by mouse";
        EXPECT_FALSE(networkOf(game).active());
        game.tap(Key::Home);

        // By the wheel, which is how a click reaches a card out of view.
        click(game, cardOf(game, lastCard));
        EXPECT_TRUE(showsText(
            game, fmt::format("Win Level {} to open Level {}.", assets.number() - 1, assets.number())));
        game.tap(Key::Home);
    }
}

TEST(MatchMenuArenas, AnArenaWithoutItsPictureStopsTheGameAtItsStartNamingTheFile) {
    AssetsWithExtraArena assets;
    assets.dropPicture();
    // The game is made inside the lambda because the exception comes from its constructor, and the
    // matcher has to be the one to catch it. The message must contain what picture() gives.
    EXPECT_THAT([&] { TestGame game(TestGame::Content::tumblefire, assets.setup()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(assets.picture())));
}

// However many levels there are, the page opens where the next one to play is.
TEST(MatchMenuArenas, TheCampaignPageOpensOnTheNextLevelToPlay) {
    const AssetsWithExtraArena assets;
    TestGame game(TestGame::Content::tumblefire, assets.setup());
    constexpr float won = 50;
    // Wins every level but the added last one. With 20 levels in all, records 0 to 18 would be set
    // and Level20 would be the next to play.
    for (int level = 0; level < assets.number() - 1; ++level)
        game.game().prefs().setFloat(prefKeys::levelRecord(level), won);
    game.scene().load(scenes::lobby);
    game.step(3);
    click(game, "Canvas/Minor/SinglePlayer");
    // Asking, as each drawing does, lays the page out.
    GameObject& next = *game.scene().find("Levels/Level" + std::to_string(assets.number()));
    EXPECT_TRUE(game.runUntil([&] { return reachable(game, next); }, 1));
    EXPECT_FALSE(reachable(game, *game.scene().find("Levels/Level1")));
}

// The message dialog that refuses a bad number reads well and lies over nothing of its own, at every size.
TEST_F(MatchMenu, TheMessageDialogIsClearAtEverySize) {
    game.game().display().setFullScreen(false);
    openPartyPage(game, "Join");
    for (const PixelSize window : everyWindowSize) {
        game.game().display().fitWindow(window);
        typeInto(game, "Typed/Port", "70000");
        game.tap(Key::Return);
        game.run(1);
        // Checked before takeMessage(), which dismisses the dialog. The second that follows lets
        // the dialog go, as typing under it would be lost in the next round.
        expectClearAndReadable(game, std::to_string(window.x) + 'x' + std::to_string(window.y));
        EXPECT_EQ(takeMessage(game), "Not a valid port number");
        game.run(1);
    }
}

TEST(MatchMenuParty, WhoeverHasJoinedOnceCanStillHostAFullParty) {
    Party party(3);
    TestGame& guest = party.client(0);
    // Port 0 lets the system pick a free one, and hosting puts the real number in port, where the
    // guest's address line gets it from.
    hostOn(party.host(), "0");
    joinByAddress(guest, "127.0.0.1", networkOf(party.host()).port);
    ASSERT_TRUE(party.runUntil([&] { return networkOf(guest).clientConnected(); }));
    networkOf(guest).stop();
    party.run(1.0f);

    networkOf(guest).port = 0;
    ASSERT_TRUE(networkOf(guest).startHost());
    // Both remaining clients have to get in, so the guest's own earlier visit elsewhere may not
    // take up a place.
    for (const int other : {1, 2}) {
        joinByAddress(party.client(other), "127.0.0.1", networkOf(guest).port);
        EXPECT_TRUE(party.runUntil([&] { return networkOf(party.client(other)).clientConnected(); }));
    }
}

TEST_F(MatchMenu, MapsAreRememberedAndABoughtOneSwitchesItselfOn) {
    click(game, "Canvas/Minor/SinglePlayer");
    click(game, "Canvas/PlayMinor/FreeForAll");
    // Green Acres was on and goes off, while The Foundry is not owned yet and stays off, which
    // leaves maps 1 to 3.
    click(game, "Maps/Green Acres");
    click(game, "Maps/The Foundry");
    reopen();
    std::vector<bool> ticked(game.shared<ArenaCatalogue>().levels.size());
    for (const int map : {1, 2, 3}) ticked[map] = true;
    EXPECT_EQ(data.maps, ticked);
    EXPECT_EQ(data.gameModes, std::vector({true, false, false}));

    // Writes the key that marks map 6 as owned; UpdateIntereact() then has each choice look again,
    // which both unlocks that map and ticks it.
    prefs.setInt(prefKeys::owned("Maps", 6), 1);
    for (const auto& choice : game.scene().all<SetMapsAndGamemodes>()) choice->UpdateIntereact();
    EXPECT_TRUE(data.maps.at(6));
    EXPECT_TRUE(game.scene().find("Maps/The Foundry")->get<Toggle>()->interactable);
}

// With every mode unticked, the draw is over the modes that the host owns: one never bought is never played.
TEST(MatchMenuModes, WithNoModeTickedOnlyOwnedModesArePlayed) {
    struct Case {
        std::uint64_t seed;
        bool ownsScavenger;
        std::set<int> playable;
    };
    // The seed steers the draw, so three seeds for each ownership give a mode outside the set
    // several chances to turn up. Where Scavenger is not owned, Classic is the one right answer.
    const std::vector<Case> cases{{1, false, {modes::classic}},
                                  {2, false, {modes::classic}},
                                  {3, false, {modes::classic}},
                                  {4, true, {modes::classic, modes::scavenger}},
                                  {5, true, {modes::classic, modes::scavenger}},
                                  {6, true, {modes::classic, modes::scavenger}}};
    for (const auto& [seed, ownsScavenger, playable] : cases) {
        TestGame game(TestGame::Content::tumblefire, TestGame::isolated(seed));
        // Set before the first steps, so that the lobby comes up with Scavenger owned. An owned
        // mode starts ticked, which is why it is clicked off below.
        if (ownsScavenger) game.game().prefs().setInt(prefKeys::owned("Gamemode", modes::scavenger), 1);
        game.step(2);
        // A port of its own, so that tests which run beside this one and host too do not take it.
        networkOf(game).port = 0;
        click(game, "Canvas/Minor/SinglePlayer");
        click(game, "Canvas/PlayMinor/FreeForAll");
        click(game, "Modes/Classic");
        if (ownsScavenger) click(game, "Modes/Scavenger");
        const SyncData& match = game.shared<SyncData>();
        ASSERT_EQ(std::ranges::count(match.gameModes, true), 0) << seed;

        click(game, "Levels/Fight");
        // The mode is drawn as the match starts, so gameMode is not worth reading before the
        // settings are known.
        ASSERT_TRUE(game.runUntil([&] { return PlayerManagement::matchSettingsKnown(game.scene()); }));
        EXPECT_TRUE(playable.contains(match.gameMode)) << "seed " << seed << " drew mode " << match.gameMode;
    }
}

TEST_F(MatchMenu, BadNumbersAreRefusedInWords) {
    // Gives the text of the complaint, or an empty one if the value was accepted. takeMessage()
    // also closes the dialog, so the next entry is not typed under it.
    const auto enter = [&](const std::string& field, const std::string& text) {
        typeInto(game, field, text);
        game.tap(Key::Return);
        game.step(2);
        return takeMessage(game);
    };
    openPartyPage(game, "Join");
    for (const std::string port : {"70000", ""}) {
        EXPECT_EQ(enter("Typed/Port", port), "Not a valid port number") << port;
    }
    click(game, "Canvas/JoinMinor/Host");
    EXPECT_EQ(enter("Settings/Health", "250"), "");
    EXPECT_EQ(data.health, 250);
    EXPECT_EQ(enter("Settings/Health", "0"), "Not a number!");
    // A refused 0 does not leave the 250 in place but puts health back to 100.
    EXPECT_EQ(data.health, 100);

    // A port of its own, since tests run side by side; the bad one after it must leave it as it is.
    const std::uint16_t goodPort = freePort();
    EXPECT_EQ(enter("Settings/Port", std::to_string(goodPort)), "");
    EXPECT_EQ(enter("Settings/Port", "65536"), "Not a valid port!");
    click(game, "Settings/Host");
    openPartyPage(game, "Host");
    ASSERT_EQ(networkOf(game).port, goodPort);
    EXPECT_TRUE(game.runUntil(
        [&] { return showsText(game, "Server Port: " + std::to_string(networkOf(game).port)); }));
    // While the server runs, the same button stops it.
    click(game, "Settings/Host");
    EXPECT_EQ(takeMessage(game), "Stopped hosting, you can now host a new server.");
    EXPECT_FALSE(networkOf(game).active());
}

// A port field keeps to digits; a bad port leaves the last good one, and what is typed while the complaint
// shows goes nowhere.
TEST_F(MatchMenu, APortFieldTakesDigitsAndAMistypedPortChangesNothing) {
    const auto fieldText = [&](std::string_view path) {
        return game.scene().find(path)->get<InputField>()->text();
    };
    openPartyPage(game, "Join");
    typeInto(game, "Typed/Port", "-2a3b4c5");
    EXPECT_EQ(fieldText("Typed/Port"), "2345");

    click(game, "Canvas/JoinMinor/Host");
    typeInto(game, "Settings/Port", "24x01");
    game.tap(Key::Return);
    game.step(2);
    EXPECT_EQ(networkOf(game).port, 2401);

    const int health = data.health;
    // 99999 consists of digits but exceeds the highest port, 65535. Clicking the next field ends
    // the entry without Return, and the 7 then arrives while the dialog is up, so health must not
    // gain a digit.
    typeInto(game, "Settings/Port", "99999");
    click(game, "Settings/Health");
    game.game().input().feedText("7");
    game.step(2);
    EXPECT_EQ(takeMessage(game), "Not a valid port!");
    EXPECT_EQ(networkOf(game).port, 2401);
    EXPECT_EQ(fieldText("Settings/Health"), std::to_string(health));
    game.step(2);
    EXPECT_EQ(fieldText("Settings/Port"), "2401");
    EXPECT_EQ(data.health, health);
}

TEST_F(MatchMenu, AHostThatCannotStartStaysInTheMenuAndIsToldWhy) {
    const auto tryLevel = [&] {
        // Emits the click directly, so Level 1 can be started from whatever page is showing. Eight
        // seconds give the attempt time to fail and the loading screen time to go.
        level(1).get<Button>()->onClick.emit();
        game.run(8);
        EXPECT_EQ(game.scene().name(), scenes::lobby);
        EXPECT_FALSE(visible(game, "Canvas/Loading"));
        return takeMessage(game);
    };
    // Twenty known servers occupy the ports 2345 to 2364, so the search for a free one comes out
    // empty without a socket being opened here.
    for (int port = 2345; port <= 2364; ++port) data.servers.push_back({"Other", port, {}});
    EXPECT_THAT(tryLevel(), HasSubstr("all the usual ports"));

    // Holds its port until the test ends, so the host's own attempt to take it must fail, and the
    // message has to name that port.
    const UdpSocket squatter;
    networkOf(game).port = squatter.port();
    EXPECT_THAT(tryLevel(),
                HasSubstr("Network Error! INFO: Port " + std::to_string(squatter.port()) + " is in use"));
}

TEST(MatchStart, AGuestWhoIsNotReadyKeepsTheHostInTheMenu) {
    Party party(1);
    ASSERT_TRUE(party.connect());
    // Withdraws the guest's readiness through its own lobby player; the two steps after it let the
    // command reach the host before the level is pressed.
    party.client(0)
        .scene()
        .find(objects::localLobbyConnection)
        ->get<LobbyPlayer>()
        ->CmdChangeReadyState(false);
    party.step(2);
    pressLevel(party.host(), 1);
    party.run(8);
    EXPECT_THAT(takeMessage(party.host()), HasSubstr("not every player is ready"));
    EXPECT_FALSE(visible(party.host(), "Canvas/Loading"));

    networkOf(party.host()).stop();
    party.run(0.5f);
    EXPECT_THAT(takeMessage(party.client(0)), HasSubstr("The host has closed the game."));
    EXPECT_FALSE(showsText(party.client(0), "Host is choosing!"));
}

} // namespace
} // namespace tf
