#include "engine/net/lobby.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "frontend/locked_note.h"
#include "match/level_start.h"
#include "match/set_maps_and_gamemodes.h"
#include "menu_steps.h"
#include "shared/names.h"
#include "shared/pref_keys.h"
#include "shared/sync_data.h"
#include "support/party.h"
#include "support/temp_folder.h"
#include "world/arena_catalogue.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

namespace tf {
namespace {

using testing::HasSubstr;

class MatchMenu : public testing::Test {
protected:
    MatchMenu() { game.step(2); }

    void reopen() {
        game.scene().load(scenes::lobby);
        game.step(3);
    }
    GameObject& level(int number) { return *game.scene().find("Levels/Level" + std::to_string(number)); }

    TestGame game;
    SyncData& data = game.shared<SyncData>();
    Preferences& prefs = game.game().prefs();
};

TEST_F(MatchMenu, RecordsGradeLevelsAndOpenTheNext) {
    const std::vector<std::pair<float, std::string>> grades{
        {0, "F"}, {19.9f, "F"}, {20, "F Plus"}, {55, "C"}, {99.9f, "A"}, {100, "A Plus"}, {1e30f, "A Plus"}};
    for (int i = 0; i < std::ssize(grades); ++i) prefs.setFloat(prefKeys::levelRecord(i), grades[i].first);
    reopen();

    for (int i = 0; i < std::ssize(grades); ++i) {
        EXPECT_EQ(level(i + 1).child(0).get<Text>()->text, "Grade: " + grades[i].second);
    }
    EXPECT_EQ(level(8).child(0).get<Text>()->text, "Uncompleted");
    EXPECT_EQ(level(8).child(2).get<Text>()->text, "Level 8");
    EXPECT_TRUE(level(8).get<Button>()->interactable);
    EXPECT_FALSE(level(9).get<Button>()->interactable);
}

TEST_F(MatchMenu, RecordsThatNoPlayCanLeaveAreIgnored) {
    const int levels = static_cast<int>(game.shared<ArenaCatalogue>().levels.size());
    for (const int chunkID : {0, 2, levels - 1, levels, levels + 20})
        prefs.setFloat(prefKeys::levelRecord(chunkID), 100);
    prefs.setFloat(prefKeys::levelRecord(0), -50);
    reopen();

    EXPECT_EQ(level(1).child(0).get<Text>()->text, "Grade: F");
    EXPECT_EQ(level(2).child(0).get<Text>()->text, "Uncompleted");
    EXPECT_TRUE(level(2).get<Button>()->interactable);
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

/// The game's assets, with every file in its place but one more arena, made as a designer makes one: a copy
/// of the first, renamed, and a picture for its card.
class AssetsWithNewArena {
public:
    explicit AssetsWithNewArena(bool withPicture = true) {
        namespace fs = std::filesystem;
        const fs::path original = TestGame::isolated().assetFolder;
        mirror(original, folder_.path(), {"arenas", "art"});
        mirror(original / "art", folder_ / "art", {"arenas"});
        mirror(original / "art" / "arenas", folder_ / "art" / "arenas", {});
        mirror(original / "arenas", folder_ / "arenas", {});

        std::ifstream first(original / "arenas" / "01_green_acres.json");
        std::string text{std::istreambuf_iterator<char>(first), {}};
        for (const auto& [from, to] :
             {std::pair{R"("freeForAll": true,)", ""}, std::pair{R"("Green Acres")", R"("Last Stand")"}})
            text.replace(text.find(from), std::string_view(from).size(), to);
        std::ofstream(folder_ / "arenas" / "22_last_stand.json") << text;
        if (withPicture)
            fs::copy_file(original / "art" / "arenas" / "1.svg", folder_ / "art" / "arenas" / "22.svg");
    }

    GameSetup setup() const {
        GameSetup setup = TestGame::isolated();
        setup.assetFolder = folder_.path();
        return setup;
    }

private:
    /// Links every entry of `from` into `to`, but those that the test fills itself.
    static void mirror(const std::filesystem::path& from, const std::filesystem::path& to,
                       const std::set<std::string>& kept) {
        std::filesystem::create_directories(to);
        for (const auto& entry : std::filesystem::directory_iterator(from))
            if (!kept.contains(entry.path().filename()))
                std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
    }

    TempFolder folder_;
};

TEST(MatchMenuArenas, AnArenaAddedAsAFileBecomesTheLastLevel) {
    const AssetsWithNewArena assets;
    TestGame game(TestGame::Content::tumblefire, assets.setup());
    game.step(2);
    ASSERT_EQ(game.shared<ArenaCatalogue>().levels.size(), 22u);

    const auto card = [&](int number) -> GameObject& {
        return *game.scene().find("Levels/Level" + std::to_string(number));
    };
    for (const int number : {1, 21, 22})
        EXPECT_EQ(card(number).child(2).get<Text>()->text, "Level " + std::to_string(number));
    EXPECT_EQ(card(22).child(1).get<Text>()->text, "Last Stand");
    EXPECT_EQ(card(22).get<StartCampaignLevel>()->chunkID, 21);

    // Not marked for the free-for-all, it is no map there, and the marked ones keep their places.
    EXPECT_EQ(game.shared<SyncData>().maps.size(), 22u);
    EXPECT_TRUE(game.scene().find("Maps/Green Acres"));
    EXPECT_FALSE(game.scene().find("Maps/Last Stand"));
    EXPECT_EQ(game.scene().find("Maps/Half Pipe")->get<SetMapsAndGamemodes>()->id, 7);
}

TEST(MatchMenuArenas, AnArenaWithoutItsPictureStopsTheGameAtItsStartNamingTheFile) {
    const AssetsWithNewArena assets(false);
    EXPECT_THAT([&] { TestGame game(TestGame::Content::tumblefire, assets.setup()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("art/arenas/22.svg")));
}

TEST(MatchMenuParty, WhoeverHasJoinedOnceCanStillHostAFullParty) {
    Party party(3);
    TestGame& guest = party.client(0);
    hostOn(party.host(), "0");
    joinByAddress(guest, "127.0.0.1", networkOf(party.host()).port);
    ASSERT_TRUE(party.runUntil([&] { return networkOf(guest).clientConnected(); }));
    networkOf(guest).stop();
    party.run(1.0f);

    networkOf(guest).port = 0;
    ASSERT_TRUE(networkOf(guest).startHost());
    for (const int other : {1, 2}) {
        joinByAddress(party.client(other), "127.0.0.1", networkOf(guest).port);
        EXPECT_TRUE(party.runUntil([&] { return networkOf(party.client(other)).clientConnected(); }));
    }
}

TEST_F(MatchMenu, MapsAreRememberedAndABoughtOneSwitchesItselfOn) {
    click(game, "Canvas/Minor/SinglePlayer");
    click(game, "Canvas/PlayMinor/FreeForAll");
    click(game, "Maps/Green Acres");
    click(game, "Maps/The Foundry");
    reopen();
    std::vector<bool> ticked(game.shared<ArenaCatalogue>().levels.size());
    for (const int map : {1, 2, 3}) ticked[map] = true;
    EXPECT_EQ(data.maps, ticked);
    EXPECT_EQ(data.gameModes, std::vector({true, false, false}));

    prefs.setInt(prefKeys::owned("Maps", 6), 1);
    for (const auto& choice : game.scene().all<SetMapsAndGamemodes>()) choice->UpdateIntereact();
    EXPECT_TRUE(data.maps.at(6));
    EXPECT_TRUE(game.scene().find("Maps/The Foundry")->get<Toggle>()->interactable);
}

TEST_F(MatchMenu, BadNumbersAreRefusedInWords) {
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
        level(1).get<Button>()->onClick.emit();
        game.run(8);
        EXPECT_EQ(game.scene().name(), scenes::lobby);
        EXPECT_FALSE(visible(game, "Canvas/Loading"));
        return takeMessage(game);
    };
    for (int port = 2345; port <= 2364; ++port) data.servers.push_back({"Other", port, {}});
    EXPECT_THAT(tryLevel(), HasSubstr("all the usual ports"));

    const UdpSocket squatter;
    networkOf(game).port = squatter.port();
    EXPECT_THAT(tryLevel(),
                HasSubstr("Network Error! INFO: Port " + std::to_string(squatter.port()) + " is in use"));
}

TEST(MatchStart, AGuestWhoIsNotReadyKeepsTheHostInTheMenu) {
    Party party(1);
    ASSERT_TRUE(party.connect());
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
