/*
 * Sets up five small components side by side in an otherwise empty scene, runs it once for 1.1
 * seconds and checks one effect of each.
 */
#include "engine/anim/animator.h"
#include "engine/physics/hinge_joint.h"
#include "fighter/cam_follow_ai.h"
#include "fighter/limb_components.h"
#include "fighter/setup_loading.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// No template carries these, so nothing else runs them.
TEST(SmallComponentsTest, EachDoesItsOneStep) {
    TestGame game(TestGame::Content::none);
    Scene& scene = game.scene();
    GameObject& anchor = scene.create("Anchor", {1000, -2, 0});
    auto& pushed = scene.create("Pushed").add<RigidBody>();
    // With gravity off, the push alone accounts for the velocity checked below.
    pushed.gravityScale = 0;
    auto& push = anchor.add<PositionFollow>();
    push.player = scene.create("Origin");
    push.rb = pushed;

    auto& camera = scene.create("Camera").add<CameraFollow>();
    camera.player = anchor;
    camera.offset.z = -9;

    GameObject& limb = scene.create("Limb", {4, 5, 0});
    limb.add<HingeJoint>();
    auto& hold = limb.add<HoldLimb>();
    hold.adder = {1, 1, 1};

    auto& animator = anchor.add<Animator>();
    for (const char* name : {"First", "Second"}) animator.addState({name});
    animator.addTransition({.to = "Second", .parameter = "AnimationNum", .value = 2});
    anchor.add<SetAnimation>().anim = 2;

    scene.create("Cover").add<Loading>();
    game.run(1.1f);

    // The anchor lies 1000 to the right and 2 down, yet the expected push is only 5 sideways and
    // the full 2 down. Over 1.1 seconds that makes about (5.5, -2.2).
    EXPECT_LT(glm::distance(pushed.velocity(), Vec3{5, -2, 0} * 1.1f), 0.15f);
    EXPECT_EQ(camera.object().position(), Vec3(1000, -2, -9));
    // Position (4, 5) plus the adder's (1, 1) gives (5, 6).
    EXPECT_EQ(hold.location, Vec3(5, 6, hold.z));
    EXPECT_TRUE(animator.inState("Second"));
    EXPECT_FALSE(scene.find("Cover"));
}

} // namespace
} // namespace tf
