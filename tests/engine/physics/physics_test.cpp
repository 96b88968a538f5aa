/*
 * Runs small scenes through the game loop and checks where bodies end up, what they touched and
 * what rays meet. The fixture builds a game without content and offers two builders, a box that
 * serves as floor or wall and a ball with a contact recorder. A test places objects, lets
 * simulated time run and then reads positions, distances or the recorder's list. The expected
 * numbers follow from the sizes given in the test: a slab of height 2 at y -3 has its top at -2.
 */
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <functional>

namespace tf {
namespace {

using testing::ElementsAre;

// Keeps contacts in the order they come, so that one comparison of the list shows a missing, a
// repeated and an unwanted contact alike.
class Touches final : public Component {
public:
    std::vector<std::string> seen;
    Vec3 normal{};

private:
    void contactBegan(const Contact& contact) override {
        seen.push_back("+" + contact.other->name());
        // The first point stands for the whole contact, and a later contact overwrites the normal
        // of an earlier one.
        normal = contact.points.front().normal;
    }
    void contactEnded(const Contact& contact) override {
        // An end is noted by layer and not by name, because the other object may have been
        // destroyed by then. A floor on layer 12 leaves "-12".
        seen.push_back("-" + std::to_string(contact.layer));
    }
};

class PhysicsTest : public testing::Test {
protected:
    // The size is the full extent, not half of it: the default slab reaches 200 to either side and
    // 1 up and down. Its layer 12 is the one that masks of 1u << 12 look for.
    Collider& slab(std::string_view name, Vec3 position, Vec3 size = {400, 2, 40}, int layer = 12) {
        GameObject& object = game.scene().create(name, position);
        object.setLayer(layer);
        return object.add<Collider>(BoxShape{size});
    }
    // The radius of 0.5 and the mass of 2 enter the numbers in the tests. No layer is set here,
    // and tests that ignore pairs with layer 0 count on that. A gravity scale of 0 leaves the ball
    // to its velocity and forces alone.
    RigidBody& ball(Vec3 position, float gravityScale = 1.0f) {
        GameObject& object = game.scene().create("Ball", position);
        object.add<Collider>(SphereShape{0.5f});
        object.add<Touches>();
        auto& body = object.add<RigidBody>(2.0f);
        body.gravityScale = gravityScale;
        return body;
    }
    static Touches& touches(const RigidBody& body) { return *body.object().get<Touches>(); }

    /// A ray of 50 units and what it must meet first.
    struct RayCase {
        Vec3 from;
        Vec3 direction;
        std::string_view hits;
        float distance;
        Vec3 normal;
    };
    // A miss ends this helper and not the test that calls it, so the rays after it are still
    // tried. The dot product of two unit normals is 1 when they point the same way.
    void expectHit(const RayCase& ray, float tolerance) {
        const auto hit = physics.raycast(ray.from, ray.direction, 50);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object->name(), ray.hits);
        EXPECT_NEAR(hit->distance, ray.distance, tolerance) << ray.hits;
        EXPECT_NEAR(glm::dot(hit->normal, ray.normal), 1, 1e-3f) << ray.hits;
    }

    TestGame game{TestGame::Content::none};
    Physics& physics = game.game().physics();
};

TEST_F(PhysicsTest, ForcesAddUpAndLastOneStep) {
    RigidBody& body = ball({}, 0.0f);
    // Ten forces of 100 make 1000. Over one step of 0.02 s on a mass of 2 that gives a speed of
    // 10; a force that lasted for the whole second would give 500. The part along z must move
    // nothing.
    for (int i = 0; i < 10; ++i) body.addForce({100, 0, 100});
    game.run(1.0f);
    EXPECT_NEAR(body.velocity().x, 1000 * 0.02 / 2, 1e-3);
    EXPECT_EQ(body.position().z, 0.0f);
}

TEST_F(PhysicsTest, WritingAPoseTeleportsTheBodiesBelowButSimulationDoesNot) {
    RigidBody& parent = ball({}, 0.0f);
    RigidBody& child = ball({0, 5, 0}, 0.0f);
    // The child has a body of its own, so the parent's simulated flight of 10 units must leave it
    // at x 0 although it hangs below the parent.
    child.object().setParent(parent.object());
    parent.setVelocity({10, 0, 0});
    game.run(1.0f);
    EXPECT_NEAR(child.position().x, 0, 1e-3);

    // A position written from outside does carry the child along, from y 5 to 105, and the parent
    // keeps its speed through the jump.
    parent.object().setPosition(parent.position() + Vec3{0, 100, 0});
    game.run(0.1f);
    EXPECT_NEAR(child.position().y, 105, 1e-3);
    EXPECT_NEAR(parent.velocity().x, 10, 1e-3);
}

TEST_F(PhysicsTest, AContactReachesTheBodyAndEndsWithTheCollider) {
    Collider& floor = slab("Floor", {0, -3, 0});
    GameObject& holder = game.scene().create("Holder");
    holder.add<RigidBody>();
    const auto& touched = holder.add<Touches>();
    GameObject& part = game.scene().create("Part", {0, -0.5f, 0});
    part.add<Collider>(SphereShape{0.5f});
    // The part lives for two steps as a collider without a body, so that joining the holder has to
    // hand over a collider that physics already knows.
    game.step(2);
    part.setParent(holder);
    game.run(1.0f);
    EXPECT_NEAR(touched.normal.y, 1, 1e-3);
    // The collider goes while the contact is still on. The end must be reported all the same, and
    // once.
    floor.object().destroy();
    game.step(3);
    EXPECT_THAT(touched.seen, ElementsAre("+Floor", "-12"));
}

TEST_F(PhysicsTest, IgnoredPairsSurviveSwitchingAndLayersDoTheRest) {
    // The ball is on layer 0, so it falls through the slab on layer 5. The slab above that one
    // shares layer 12 with the floor and is passed because of the single ignored pair.
    physics.ignoreLayerPair(0, 5);
    Collider& ignored = slab("Ignored", {0, -3, 0});
    slab("Other layer", {0, -7, 0}, {400, 2, 40}, 5);
    slab("Floor", {0, -11, 0});
    RigidBody& body = ball({});
    // The pair is ignored while the slab is switched off, and must still be ignored once it is on
    // again.
    ignored.setEnabled(false);
    ignored.ignore(*body.object().get<Collider>());
    ignored.setEnabled(true);
    game.run(2.0f);
    EXPECT_THAT(touches(body).seen, ElementsAre("+Floor"));
}

// Whether two bodies near each other collide is worked out once for the pair; each change to it counts at
// once.
TEST(PhysicsChanges, EveryChangeToWhatCollidesCountsAtOnce) {
    // A change is made after the first second, when the ball and the floor have already been near
    // each other for many steps.
    struct Case {
        std::string_view change;
        std::function<void(Physics&, Collider& floor, RigidBody& ball)> make;
        bool fallsThrough;
    };
    constexpr int ballLayer = 5;
    for (const Case& test : {
             Case{"floor ignores ball",
                  [](Physics&, Collider& floor, RigidBody& ball) {
                      floor.ignore(*ball.object().get<Collider>());
                  },
                  true},
             Case{"ball to an ignored layer",
                  [](Physics& physics, Collider&, RigidBody& ball) {
                      physics.ignoreLayerPair(ballLayer, 12);
                      ball.object().setLayer(ballLayer);
                  },
                  true},
             Case{"ball starts moving",
                  [](Physics&, Collider&, RigidBody& ball) { ball.setKinematic(false); }, false},
         }) {
        TestGame game{TestGame::Content::none};
        GameObject& ground = game.scene().create("Floor", {0, -3, 0});
        ground.setLayer(12);
        Collider& floor = ground.add<Collider>(BoxShape{{400, 2, 40}});
        GameObject& object = game.scene().create("Ball", {0, -1.5f, 0});
        object.add<Collider>(SphereShape{0.5f});
        auto& ball = object.add<RigidBody>(2.0f);
        // The ball starts with its lowest point on the floor's top, at -2. The cases that fall
        // through begin at rest on it. The last one begins kinematic and must be caught as soon as
        // it can move.
        ball.setKinematic(!test.fallsThrough);
        game.run(1.0f);
        test.make(game.game().physics(), floor, ball);
        game.run(1.0f);
        // The floor's underside is at -4, so a ball below -5 has passed it, while a ball that was
        // held stays near -1.5.
        EXPECT_EQ(ball.position().y < -5, test.fallsThrough) << test.change;
    }
}

TEST_F(PhysicsTest, RaysAndOverlapsKeepToTheirMaskAndReach) {
    slab("Around", {}, {4, 4, 4});
    slab("Near", {0, -5, 0}, {400, 2, 40}, 3);
    slab("Far", {0, -10, 0});
    // The ray starts inside the box around the origin and passes through it, so the first hit is
    // the slab with its top at -4.
    EXPECT_EQ(physics.raycast({}, axis::down, Physics::unlimited)->object->name(), "Near");
    // The mask leaves out layer 3, so the ray goes on to the far slab, whose top is at -9.
    const auto hit = physics.raycast({}, axis::down, 20, 1u << 12);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9, 0.02);
    // A length of 3 ends before the top at -4. Lengths of zero or less find nothing; they do not
    // count as unlimited or as a ray backwards.
    for (const float length : {3.0f, 0.0f, -20.0f}) EXPECT_FALSE(physics.raycast({}, axis::down, length));
    // Radius 6 reaches the box and the near slab but not the far one, 9 away. Radius 12 reaches
    // all three, and the mask then keeps one.
    EXPECT_EQ(physics.overlapSphere({}, 6).size(), 2u);
    EXPECT_EQ(physics.overlapSphere({}, 12, 1u << 3).size(), 1u);

    // A collider that moves to another layer is looked for there.
    game.scene().find("Far")->setLayer(3);
    EXPECT_FALSE(physics.raycast({0, -7, 0}, axis::down, 20, 1u << 12));
    EXPECT_EQ(physics.overlapSphere({}, 12, 1u << 3).size(), 2u);
}

// Ground is made of prisms, and most rays look for it. They meet the outline just outside, where the shape's
// margin rounds it, and take the normal there; a ray that starts inside a prism passes through it.
TEST_F(PhysicsTest, RaysMeetPrismsAtTheirOutlineAndPiecesOfABodyByName) {
    game.scene().create("Wedge").add<Collider>(ConvexShape{{{-4, 0}, {4, 0}, {0, 4}}});
    slab("Floor", {0, -10, 0});
    GameObject& turned = game.scene().create("Turned", {30, 0, 0});
    // The quarter turn brings the outline from 6 wide and 2 high to x 28 to 30 and y 0 to 6, so
    // the ray at x 29 meets it after 4 units.
    turned.setRotation(rotationZ(90));
    turned.add<Collider>(ConvexShape{{{0, 0}, {6, 0}, {6, 2}, {0, 2}}});
    GameObject& crate = game.scene().create("Crate", {60, 0, 0});
    // One body carries two colliders on child objects. A hit must name the child it met and not
    // the crate.
    crate.add<RigidBody>(1.0f).setKinematic(true);
    crate.addChild("Low", {0, -1, 0}).add<Collider>(ConvexShape{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}});
    crate.addChild("High", {0, 3, 0}).add<Collider>(ConvexShape{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}});

    const float diagonal = std::sqrt(0.5f);
    // The wedge's left side runs along y = x + 4. A ray at y 1 therefore meets it at x -3, 7 units
    // from its start at -10.
    for (const RayCase& ray : {
             RayCase{{0, 10, 0}, axis::down, "Wedge", 6, axis::up},
             RayCase{{-10, 1, 0}, axis::right, "Wedge", 7, Vec3{-diagonal, diagonal, 0}},
             RayCase{{0, 1, 0}, axis::down, "Floor", 10, axis::up},
             RayCase{{29, 10, 0}, axis::down, "Turned", 4, axis::up},
             RayCase{{50, 3, 0}, axis::right, "High", 9, axis::left},
             RayCase{{60, 10, 0}, axis::down, "High", 6, axis::up},
         })
        expectHit(ray, 0.1f);
}

// Limbs are capsules and heads are balls, and the rays from the feet cross them all the time. A ray meets
// them at their surface, the nearest first, and passes through one that it starts in.
TEST_F(PhysicsTest, RaysMeetCapsulesAndBallsAtTheirSurface) {
    GameObject& limb = game.scene().create("Limb");
    limb.setRotation(rotationZ(90));
    // The radius is 1 and the straight part is 4 long. Lying on its side, the capsule reaches from
    // x -3 to 3, which gives the 7 units from -10.
    limb.add<Collider>(CapsuleShape{1, 4});
    game.scene().create("Head", {20, 0, 0}).add<Collider>(SphereShape{1});
    slab("Floor", {0, -10, 0});

    // At x 2.6 the ray meets the round end, whose centre is at x 2. It is 0.6 off that centre,
    // where the surface is 0.8 high, so the distance is 9.2 and the normal is (0.6, 0.8).
    for (const RayCase& ray : {
             RayCase{{0, 10, 0}, axis::down, "Limb", 9, axis::up},
             RayCase{{-10, 0, 0}, axis::right, "Limb", 7, axis::left},
             RayCase{{2.6f, 10, 0}, axis::down, "Limb", 9.2f, Vec3{0.6f, 0.8f, 0}},
             RayCase{{10, 0, 0}, axis::right, "Head", 9, axis::left},
             RayCase{{20, 10, 0}, axis::down, "Head", 9, axis::up},
             RayCase{{0, 0, 0}, axis::down, "Floor", 9, axis::up},
         })
        expectHit(ray, 0.05f);
}

// A body near a prism is told apart from it by the prism's sides, also where their boxes overlap: it must
// still meet each side where it is, however the prism is turned and whichever way its outline runs.
TEST_F(PhysicsTest, BodiesMeetTheSidesOfTurnedPrismsWhereTheyAre) {
    struct Case {
        std::vector<Vec2> outline;
        float turn;
        Vec3 drop;
        Vec3 onSide;
        Vec3 normal;
    };
    const float diagonal = std::sqrt(0.5f);
    const std::vector<Vec2> slab{{0, 0}, {6, 0}, {6, 2}, {0, 2}};
    // Half a turn puts the first outline at x -6 to 0 and y -2 to 0, so its top is at y 0. The
    // second is the same outline run the other way round. The third is a square on its corner,
    // with a side through (0, 2.83).
    const std::vector<Case> cases{
        {slab, 180, {-3, 3, 0}, {-3, 0, 0}, axis::up},
        {{slab.rbegin(), slab.rend()}, 180, {-3, 3, 0}, {-3, 0, 0}, axis::up},
        {{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}},
         45,
         {1, 4, 0},
         {0, 4 * diagonal, 0},
         Vec3{diagonal, diagonal, 0}},
    };
    constexpr float apart = 40;
    std::vector<RigidBody*> balls;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Vec3 offset{apart * static_cast<float>(i), 0, 0};
        GameObject& prism = game.scene().create("Prism", offset);
        prism.setRotation(rotationZ(cases[i].turn));
        prism.add<Collider>(ConvexShape{cases[i].outline});
        balls.push_back(&ball(offset + cases[i].drop));
    }
    game.run(0.5f);
    constexpr float radiusAndMargin = 0.5f + 0.04f;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Vec3 onSide = cases[i].onSide + Vec3{apart * static_cast<float>(i), 0, 0};
        // The distance is measured along the side's normal, so a ball that slides down a slope
        // still gives radius plus margin.
        EXPECT_NEAR(glm::dot(balls[i]->position() - onSide, cases[i].normal), radiusAndMargin, 0.05f) << i;
        EXPECT_THAT(touches(*balls[i]).seen, ElementsAre("+Prism")) << i;
    }
}

// At a speed of 400 a ball covers 8 units in a step of 0.02 s, while the walls are 1 thick.
// Without the sweep most positions would skip the wall.
TEST_F(PhysicsTest, ASweptBodyNeverPassesAThinWallButPassesOneItIgnores) {
    constexpr int ignoredLayer = 5;
    physics.ignoreLayerPair(0, ignoredLayer);
    slab("Ignored wall", {15, 0, 0}, {1, 400, 40}, ignoredLayer);
    slab("Wall", {30, 0, 0}, {1, 400, 40});
    std::vector<RigidBody*> shots;
    for (int i = 0; i < 20; ++i) {
        // The starts are spread over 7.03 units, nearly a whole step, so the balls come to the
        // wall at many different distances. Being 3 apart in height, they do not touch each other.
        shots.push_back(&ball({0.37f * i, 3.0f * i, 0}, 0.0f));
        shots.back()->sweptRadius = 0.4f;
        shots.back()->setVelocity({400, 0, 0});
    }
    game.run(0.5f);
    for (const RigidBody* shot : shots) {
        EXPECT_LT(shot->position().x, 30);
        EXPECT_GT(shot->position().x, 15);
        EXPECT_THAT(touches(*shot).seen, testing::Contains("+Wall"));
        EXPECT_THAT(touches(*shot).seen, testing::Not(testing::Contains("+Ignored wall")));
    }
}

TEST_F(PhysicsTest, ASpringTurnsItsHingeToTheTargetWithinItsLimits) {
    RigidBody& base = ball({});
    base.setKinematic(true);
    RigidBody& arm = ball({0, -3, 0}, 0.0f);
    // The anchor is given from the arm, so 3 units above it is the centre of the base.
    auto& hinge = arm.object().add<HingeJoint>(base, Vec3{0, 3, 0});
    hinge.limits = Span{-30, 120};
    hinge.useSpring = true;
    // The target of 90 lies within the limits and is reached. The target of -80 lies beyond them,
    // so the arm must stop at -30 with the spring still pulling.
    for (const auto& [target, reached] : {std::pair{90.0f, 90.0f}, {-80.0f, -30.0f}}) {
        hinge.spring = {400, 120, target};
        game.run(3.0f);
        EXPECT_NEAR(signedAngle(arm.object().angle()), reached, 2);
        EXPECT_LT(hinge.gap(), 0.05);
    }
    // With the base gone the hinge must let go. An arm that was still held could not get more than
    // 3 units from the base.
    base.object().destroy();
    arm.setVelocity({50, 0, 0});
    game.run(1.0f);
    EXPECT_GT(arm.position().x, 10);
}

} // namespace
} // namespace tf
