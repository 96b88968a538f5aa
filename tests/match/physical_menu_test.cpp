/*
 * Throws balls at the pieces of a menu that is worked by blows, and checks what each blow changes
 * in the network, the shared match data and the menu itself. The fixture holds one game with one
 * menu, hit does the throwing, and the second test also types into the menu's entries. The mode
 * block is struck before the spike, because the spike starts the host.
 */
#include "content/match/physical_menu.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/input_field.h"
#include "match/physical_menu.h"
#include "menu_steps.h"
#include "shared/names.h"
#include "shared/sync_data.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

class PhysicalMenu : public testing::Test {
protected:
    // The menu is already instantiated when this body runs, but SyncData is provided before the
    // first step.
    PhysicalMenu() {
        game.game().shared().provide<SyncData>();
        game.step(2);
    }

    /// Throws a ball at a point beside a piece of the menu.
    void hit(std::string_view piece, Vec3 from, Vec3 velocity, int layer = layers::bodyPart) {
        GameObject& ball = game.scene().create("Ball", menu.find(piece)->position() + from);
        ball.setLayer(layer);
        ball.add<RigidBody>(5.0f).setVelocity(velocity);
        ball.add<Collider>(SphereShape{1});
        // At 30 units a second a ball covers up to 18 in this time, enough for a start 6 away. It
        // is then destroyed so that it cannot strike anything during a later throw.
        game.run(0.6f);
        ball.destroy();
    }

    TestGame game{TestGame::Content::none};
    GameObject& menu = game.scene().instantiate(physicalMenuTemplate());
    StartGame& start = *menu.get<StartGame>();
};

TEST_F(PhysicalMenu, ABlockPicksTheModeAndTheSpikeHostsOnce) {
    networkOf(game).port = 0;
    hit("Mode2", {0, -6, 0}, {0, 30, 0});
    hit("Spike", {-5, 3, 0}, {30, 0, 0}, layers::projectile);
    EXPECT_FALSE(menu.find("Mode2")->active());
    EXPECT_FALSE(networkOf(game).active()) << "only a fighter counts";

    hit("Spike", {-5, 3, 0}, {30, 0, 0});
    EXPECT_TRUE(networkOf(game).serverRunning());
    EXPECT_EQ(game.shared<SyncData>().gameMode, 2);

    networkOf(game).stop();
    // The same blow that started the host before must not start it a second time.
    hit("Spike", {-5, 3, 0}, {30, 0, 0});
    EXPECT_FALSE(networkOf(game).active());
}

TEST_F(PhysicalMenu, TheSwitchSwapsTheCountEntryForTheAddress) {
    typeInto(game, "Entries/Count", "many");
    game.tap(Key::Return);
    game.step(2);
    // Text that is no number gives way to this message, and playerNum reads 5.
    EXPECT_EQ(start.numEnter->get<InputField>()->text(), "Thats not a number -_-");
    EXPECT_EQ(game.game().prefs().getInt("playerNum"), 5);

    hit("Switch", {7, -3, 0}, {0, 50, 0});
    EXPECT_FALSE(start.isHost);
    EXPECT_FALSE(start.numEnter->active());
    typeInto(game, "Entries/Address", "127.0.0.2");
    game.tap(Key::Return);
    game.step(2);
    EXPECT_EQ(networkOf(game).address, "127.0.0.2");
}

} // namespace
} // namespace tf
