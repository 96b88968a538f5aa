// Components and operations that the game's own scenes never run.
#include "content/match/physical_menu.h"
#include "content/ui/widgets.h"
#include "engine/net/network.h"
#include "engine/prefs/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/energy.h"
#include "frontend/set_options.h"
#include "frontend/show_ads.h"
#include "frontend/switch_sprite_mat.h"
#include "frontend/update_value.h"
#include "match/host_server.h"
#include "match/level_start.h"
#include "match/network_errors.h"
#include "match/physical_menu.h"
#include "support/log_capture.h"
#include "support/party.h"
#include "support/ui_driver.h"
#include "support/web_answer.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(SpareParts, EachSmallComponentDoesItsOneStep) {
    const LogCapture log;
    TestGame game(TestGame::Content::none);
    Scene& scene = game.scene();
    // Two objects carry the same tag on purpose: the first has to stay and the second has to go.
    for (const char* name : {"First", "Second"}) {
        GameObject& settings = scene.create(name);
        settings.setTag("settings");
        settings.add<KeepInstanceSettings>();
    }

    GameObject& art = scene.create("Art");
    art.add<SwitchSpriteMat>();
    art.addChild("Plain").add<SpriteRenderer>();
    // Only this child differs from a plain sprite, so the whole log must be the one line that
    // names it.
    art.addChild("Glowing").add<SpriteRenderer>().material.additive = true;

    auto& display = scene.create("Display").add<DisplayEnergy>();
    display.meter = addIcon(display.object(), whole, "star");
    display.objects = {scene.create("Part")};
    game.game().prefs().setInt("Energy", 3);
    game.run(5.1f);

    EXPECT_TRUE(scene.find("First"));
    EXPECT_FALSE(scene.find("Second") || scene.find("Part"));
    EXPECT_EQ(log.lines, std::vector<std::string>{"Glowing has another material"});
    EXPECT_FLOAT_EQ(display.meter->fillAmount, 3.0f / 7);
}

TEST(SpareParts, TheWorldStepperKeepsItsBoundsAndTheArrowsSwap) {
    TestGame game;
    game.step(3);
    Scene& scene = game.scene();
    auto& stepper = scene.create("Stepper").add<UpdateValue>(UpdateValue::Role::worldSize);
    stepper.text = addLabel(stepper.object(), "Value", whole, "", theme::body);
    // Twenty presses run well past the lower bound. The value stops there, so one press up gives
    // 3; without the bound it would end far below.
    for (int press = 0; press < 20; ++press) stepper.WorldDown();
    stepper.WorldUp();
    game.step();
    EXPECT_EQ(stepper.text->text, "3");
    EXPECT_EQ(game.game().prefs().getInt("worldSize"), 3);

    // Left begins active and Right inactive, so one call has to turn both over.
    auto& arrows = scene.create("Arrows").add<SetOptions>();
    arrows.LArrow = scene.create("Left");
    arrows.RArrow = scene.create("Right");
    arrows.RArrow->setActive(false);
    arrows.SwitchArrow();
    EXPECT_TRUE(arrows.RArrow->active() && !arrows.LArrow->active());
}

TEST(SpareParts, ALineShowsThePublicAddress) {
    WebAnswer service("200 OK", "203.0.113.9");
    GameSetup setup = TestGame::isolated();
    setup.settings.publicAddressService = service.url();
    TestGame game(TestGame::Content::none, setup);
    GameObject& line = game.scene().create("Line");
    Text& label = addLabel(line, "Text", whole, "", theme::body);
    line.add<IPShow>().inputField = label;
    game.runUntil(
        [&] {
            // The test answers the web request itself, so each look at the condition also serves;
            // without this call the label would stay empty until the limit of 100.
            service.serve();
            return !label.text.empty();
        },
        100);
    EXPECT_EQ(label.text, "Your IP: 203.0.113.9");
}

TEST(SpareParts, ALevelThatWaitsForAnAdStartsOnlyWithEnergy) {
    TestGame game;
    game.step(3);
    Network& network = game.game().network();
    // A free port of its own, since tests run side by side.
    network.port = freePort();
    LevelStart& level = *game.scene().first<MultiplayerStart>();
    game.game().prefs().setInt("Energy", 0);
    // With Energy at 0 this must not open the network. The same routine is run again below once
    // WatchAd() has been called, and then the server has to be up within 0.3 seconds.
    level.run(level.WaitForAd());
    game.run(0.3f);
    EXPECT_FALSE(network.active());

    game.scene().first<Energy>()->WatchAd();
    level.run(level.WaitForAd());
    game.run(0.3f);
    EXPECT_TRUE(network.serverRunning());
}

TEST(SpareParts, AnInterstitialThatFailsToLoadIsReplacedAfterAWhile) {
    GameSetup setup = TestGame::isolated();
    setup.settings.advertising.rewardedVideoId = "";
    const LogCapture log;
    TestGame game(TestGame::Content::tumblefire, setup);
    game.step(3);
    game.scene().first<ShowAds>()->RequestInterstitial();
    game.run(5);
    const auto reported = [](const std::string& line) { return line.starts_with("Interstitial"); };
    // The waits grow, first 1 second and then 2. At a steady second the five seconds of the run
    // would hold more than three reports.
    EXPECT_EQ(std::ranges::count_if(log.lines, reported), 3) << "after 0, 1 and 3 seconds";
}

TEST(SpareParts, FailuresInOtherFormsReachThePlayerToo) {
    const LogCapture log;
    TestGame game;
    game.step(3);
    // The dialog's text is made of both arguments: the system's words for the error and the number
    // 4 as its code.
    game.scene().first<NetworkErrors>()->Error(4, std::errc::connection_refused);
    game.run(1);
    EXPECT_TRUE(showsText(game, "Network Error! INFO: Connection refused Code: 4"));

    StartGame& start = *game.scene().instantiate(physicalMenuTemplate(), Vec3{0, 500, 0}).get<StartGame>();
    start.ConnectionError("no answer");
    EXPECT_TRUE(log.contains("no answer") && start.error->active());
    // The line is taken down by itself after about two seconds, so 2.1 are enough to see it gone.
    game.run(2.1f);
    EXPECT_FALSE(start.error->active());
}

} // namespace
} // namespace tf
