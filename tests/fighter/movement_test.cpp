/*
 * Steers a fighter with keys and pointer in a running match and checks how its body moves, sounds
 * and poses. The fixture brings it to rest at x = 0 and measures its standing height, which jumps,
 * falls and recoveries are compared with. Keys and buttons stay down until they are released, and
 * nothing moves until the match is run. The last test watches the menu's fighter, which gets no
 * input.
 */
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "fighter/ai_setup.h"
#include "fighter/grapple_activator_ai.h"
#include "fighter/ground_force_ai.h"
#include "shared/names.h"
#include "support/test_match.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

class MovementTest : public testing::Test {
protected:
    MovementTest() {
        // Alone, the fighter would win at once, and the end panel would take the pointer.
        body.get<AISetup>()->setEnabled(false);
        match.run(2.0f);
        // Only x and z are reset. The height is kept so that the body stays on the ground, and one
        // more second lets it settle before it is measured.
        body.setPosition({0, body.position().y, 0});
        match.run(1.0f);
        standingHeight = body.position().y;
    }

    // Returns the object so that a test can change it further, for instance with a tag.
    GameObject& solid(Vec3 centre, Vec2 size) {
        GameObject& object = game.scene().create("Solid", centre);
        object.setLayer(layers::ground);
        object.add<Collider>(BoxShape{{size, 40}});
        return object;
    }
    /// The greatest height above standing that is reached while jump is pressed ten times a second.
    float heightFromJumping(float seconds) {
        float highest = 0;
        // Eight seconds give 80 presses. The height is read once after each, so a peak between two
        // readings is missed and the result is a lower bound.
        for (int press = 0; press < seconds * 10; ++press) {
            game.tap(Key::Space);
            match.run(0.1f);
            highest = std::max(highest, body.position().y - standingHeight);
        }
        return highest;
    }
    // The pointer gets a tenth of a second to take effect before the throw. The button is left
    // down, so the caller has to release it.
    void throwHookAt(Vec3 point) {
        pointAt(game, point);
        match.run(0.1f);
        game.setButton(MouseButton::right, true);
        match.run(0.05f);
    }
    float tilt() const { return std::abs(signedAngle(body.angle())); }

    // Comes first because game and body are references into it.
    TestMatch match;
    TestGame& game = match.host();
    GameObject& body = localFighter(game);
    float standingHeight = 0;
};

TEST_F(MovementTest, WalksAtItsSpeedLeftWinsAndItStopsWhenLetGo) {
    game.hold(Key::D);
    match.run(2.0f);
    EXPECT_NEAR(body.position().x, 90, 20);
    // D is still down, so the leftward speed shows that A wins when both are held.
    game.hold(Key::A);
    match.run(1.0f);
    EXPECT_LT(body.get<RigidBody>()->velocity().x, -20);
    game.release(Key::A);
    game.release(Key::D);
    match.run(2.0f);
    EXPECT_LT(std::abs(body.get<RigidBody>()->velocity().x), 0.5);
    EXPECT_LT(tilt(), 5);
}

TEST_F(MovementTest, BreathesAtRestAndStridesAtOnceEitherWay) {
    const GameObject& head = *body.find("HeadR");
    float nodLeft = 0;
    float nodRight = 0;
    for (int frame = 0; frame < 150; ++frame) {
        match.step();
        // The angle is taken relative to the body, so a sway of the whole fighter does not count
        // as a nod.
        const float nod = signedAngle(head.angle() - body.angle());
        nodLeft = std::max(nodLeft, nod);
        nodRight = std::min(nodRight, nod);
    }
    EXPECT_GT(nodLeft - nodRight, 5) << "a fighter at rest is not frozen";
    EXPECT_LT(tilt(), 5);

    // The signed horizontal distance between the ends of the two legs. A change of more than 1
    // within a tenth of a second means that a step has begun.
    const auto feetApart = [&] {
        return body.find("ULRLR/LLRLR/LimbEnd")->position().x -
               body.find("ULLLR/LLLLR/LimbEnd")->position().x;
    };
    for (const Key key : {Key::D, Key::A}) {
        SCOPED_TRACE(key == Key::D ? "right" : "left");
        const float standing = feetApart();
        game.hold(key);
        match.run(0.1f);
        EXPECT_GT(std::abs(feetApart() - standing), 1) << "a foot is on its way";
        game.release(key);
        match.run(2.0f);
    }
}

TEST_F(MovementTest, OnePressIsOneJumpOnTheHostToo) {
    int jumps = 0;
    game.game().audio().played.connect(
        *body.get<AISetup>(), [&](const Playback& sound) { jumps += sound.clip.name() == "fighter/jump"; });
    game.hold(Key::Space);
    // Three seconds leave ample time for a held key to repeat the jump by mistake.
    match.run(3.0f);
    EXPECT_EQ(jumps, 1);
}

TEST_F(MovementTest, AFallLandsWithOneThudAndWalkingMakesNone) {
    int landings = 0;
    game.game().audio().played.connect(*body.get<AISetup>(), [&](const Playback& sound) {
        landings += sound.clip.name() == "fighter/land";
    });
    for (const Key way : {Key::D, Key::A}) {
        game.hold(way);
        match.run(1.0f);
        game.release(way);
    }
    // Checked before the drop, so that the one thud counted later can only come from the fall.
    EXPECT_EQ(landings, 0);
    body.setPosition({0, 40, 0});
    match.run(3.0f);
    EXPECT_EQ(landings, 1);
}

TEST_F(MovementTest, ThereIsNoJumpingOffThinAir) {
    body.setPosition({0, 100, 0});
    match.run(0.2f);
    // Measured after a short fall. A jump that worked in the air would lift the fighter above it.
    const float dropHeight = body.position().y - standingHeight;
    EXPECT_LT(heightFromJumping(1.0f), dropHeight);
}

TEST_F(MovementTest, ClimbsAWallByJumpingAtIt) {
    // The near face is at x = 15 - 10 / 2 = 10, and the wall reaches from y = -10 to 310, so the
    // fighter can neither pass below it nor reach its top.
    solid({15, 150, 0}, {10, 320});
    game.hold(Key::D);
    EXPECT_GT(heightFromJumping(8.0f), 80);
}

TEST_F(MovementTest, GoesLimpInTheAirAndRightsItselfAfterLandingOnItsHead) {
    body.setPosition({0, 30, 0});
    body.setAngle(150);
    match.run(0.2f);
    // With its springs off, the leg hangs loose while the fighter is in the air.
    EXPECT_FALSE(body.find("ULRLR")->get<HingeJoint>()->useSpring);
    match.run(5.0f);
    EXPECT_LT(tilt(), 5);
    EXPECT_NEAR(body.position().y, standingHeight, 0.5);
}

TEST_F(MovementTest, TheHookLiftsTheFighterUntilItIsReleased) {
    // A ceiling whose underside is at 40 - 10 / 2 = 35, just beyond the point aimed at.
    solid({0, 40, 0}, {200, 10});
    throwHookAt({10, 30, 0});
    match.run(1.5f);
    EXPECT_TRUE(body.get<GroundForceAI>()->grappled);
    EXPECT_GT(body.position().y, 20);
    game.setButton(MouseButton::right, false);
    match.run(0.3f);
    EXPECT_FALSE(game.scene().first<GrappleActivatorAI>());
    EXPECT_FALSE(body.get<GroundForceAI>()->grappled);
}

TEST_F(MovementTest, AHookThatMissesOrIsRefusedComesBackEmpty) {
    // The slab covers x from -45 to -15, and its underside is at y = 25. The first target is
    // therefore empty air, and the second lies on the slab that refuses the hook.
    solid({-30, 30, 0}, {30, 10}).setTag(tags::noGrapple);
    for (const Vec3 target : {Vec3{20, 25, 0}, Vec3{-25, 25, 0}}) {
        throwHookAt(target);
        ASSERT_TRUE(game.scene().first<GrappleActivatorAI>());
        // The button stays down throughout, so the hook must come back by itself and not because
        // it was let go.
        match.run(2.5f);
        EXPECT_FALSE(game.scene().first<GrappleActivatorAI>());
        EXPECT_NEAR(body.position().y, standingHeight, 0.5);
        game.setButton(MouseButton::right, false);
        match.run(0.3f);
    }
}

TEST(DemoFighterTest, RoamsTheMenuWithoutLeavingIt) {
    TestGame game;
    game.step();
    const Ref<GameObject> fighter = game.scene().find(objects::demoFighter);
    Rect roamed;
    // Thirty seconds in samples of 0.1. The lower bound on the width shows that it walks about,
    // and the upper one that it stays on the screen.
    for (int sample = 0; sample < 300; ++sample) {
        game.run(0.1f);
        roamed = {glm::min(roamed.min, Vec2(fighter->position())),
                  glm::max(roamed.max, Vec2(fighter->position()))};
    }
    EXPECT_GT(roamed.size().x, 40);
    EXPECT_LT(roamed.size().x, 300);
    EXPECT_GT(roamed.min.y, -15);
}

} // namespace
} // namespace tf
