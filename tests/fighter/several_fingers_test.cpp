/*
 * Puts two simulated fingers on the sticks at once, then adds a third on the pickup button, and
 * checks that running and firing carry on while a second weapon is taken.
 */
#include "combat/refrence_keeper_ai.h"
#include "combat/shoot_ai.h"
#include "support/combatant.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(SeveralFingers, RunFireAndPickUpAtOnce) {
    TestMatch match;
    keepMatchGoing(match);
    TestGame& game = match.host();
    const Combatant player(match, game);
    player.pickUp("minigun");
    const float start = player.body().position().x;
    const int rounds = player.gun().bulletsLeft[0];

    Finger leftThumb(game, "PlayerUI/HUD/LeftJ");
    Finger rightThumb(game, "PlayerUI/HUD/RightJ");
    leftThumb.push({1, 0});
    rightThumb.push({0, 1});
    match.run(1.0f);
    EXPECT_GT(player.body().position().x, start + 20);
    EXPECT_LT(player.gun().bulletsLeft[0], rounds - 5);

    layWeapon(match, itemId(game, "smg"), player.body().position() + Vec3{8, 6, 0});
    match.step(2);
    {
        // The third finger exists only in this block, so it lifts at the closing brace, while both
        // thumbs stay down until the test ends.
        const Finger third(game, "PlayerUI/HUD/Pickup");
        match.step(2);
    }
    match.run(0.5f);
    EXPECT_EQ(player.inventoryOn(game).inventoryCount, 2);
    EXPECT_GT(player.body().position().x, start + 40);
    EXPECT_TRUE(player.gun().lClick);
}

} // namespace
} // namespace tf
