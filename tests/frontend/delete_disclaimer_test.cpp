/*
 * Shows that a body with the demo fighter's name hangs in place while the notice is up, and that
 * Space both hides the notice and lets it fall.
 */
#include "engine/physics/rigid_body.h"
#include "frontend/delete_disclaimer.h"
#include "shared/names.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(Disclaimer, HoldsTheFighterUntilSpace) {
    TestGame game(TestGame::Content::none);
    GameObject& fighter = game.scene().create(objects::demoFighter);
    fighter.add<RigidBody>(1.0f);
    GameObject& notice = game.scene().create("Disclaimer");
    notice.add<DeleteDisclaimer>();
    game.run(1);
    // Exactly zero, since even a short fall would show.
    EXPECT_EQ(fighter.position().y, 0);

    game.hold(Key::Space);
    game.run(1);
    EXPECT_FALSE(notice.active());
    EXPECT_LT(fighter.position().y, -1);
}

} // namespace
} // namespace tf
