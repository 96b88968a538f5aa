/*
 * Drives one relay fighter by keys and mouse and checks what it does in its own game and how the
 * other peer shows it. Each test calls settle() before it gives input, since the body's sprites
 * are still hidden just after the start. From there a test sets keys or the pointer, lets `party`
 * run for a stated time, and compares the local torso with the placeholder that stands in for it.
 * Those times have to cover the relaying as well as the physics, so shortening one can break a
 * test whose rule still holds.
 */
#include "combat/ghost_movement.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/follow_mouse.h"
#include "relay/colours.h"
#include "relay/grapple_activator.h"
#include "relay/ground_force.h"
#include "relay/health.h"
#include "relay/player_movement.h"
#include "relay/player_setup.h"
#include "relay/spawn_rocket.h"
#include "relay/sync_weapon.h"
#include "relay_match.h"
#include "shared/names.h"

namespace tf {
namespace {

using RelayPlayer = RelayMatch;

// The sign is dropped, so one upper limit bounds the lean to either side and the order of the
// bodies does not matter.
float angleBetween(const GameObject& a, const GameObject& b) {
    return std::abs(signedAngle(a.angle() - b.angle()));
}

TEST_P(RelayPlayer, LeavesItsPodAndShowsInItsColour) {
    // Two steps reach the moment before settling, when both sprites are still off and the watcher
    // has just one RocketPoint.
    party.step(2);
    EXPECT_FALSE(torso().get<SpriteRenderer>()->enabled());
    EXPECT_FALSE(placeholder().get<SpriteRenderer>()->enabled());
    EXPECT_EQ(watcher.scene().all<RocketPoint>().size(), 1u) << "no remote pod for one's own relay object";

    settle();
    EXPECT_FALSE(player.scene().find("OwnPod(Clone)"));
    EXPECT_FALSE(watcher.scene().first<RocketPoint>() || watcher.scene().first<FollowRocket>());
    EXPECT_FALSE(relay().find(relayObjects::placeholder)->active());
    for (const GameObject* body : {&torso(), &placeholder()}) {
        EXPECT_TRUE(body->get<SpriteRenderer>()->enabled());
        // Both bodies are held against the one colour in the player's scene, so a placeholder that
        // kept a default colour would fail.
        EXPECT_EQ(body->get<SpriteRenderer>()->color, player.scene().first<ColourSetter>()->m_NewColor);
    }
    EXPECT_NEAR(signedAngle(torso().angle()), 0, 10);
}

TEST_P(RelayPlayer, WalksAndItsPlaceholderFollowsInItsPose) {
    settle();
    // Taken from relayCopy() and not from relay(), so the gaits checked below are the ones that
    // came across, not the local key state.
    const Animator& gaits = *relayCopy().find(relayObjects::skeleton)->get<Animator>();
    moveTo(150);
    player.hold(Key::D);
    // The first second brings the body up to speed, and only the second one is measured: 35 to 55
    // units in one second pass.
    party.run(1);
    const float from = torso().position().x;
    party.run(1);
    EXPECT_NEAR(torso().position().x - from, 45, 10);
    EXPECT_TRUE(gaits.inState(gait::walkRight));
    // D is still down here, so both directions are held at once and the left one has to prevail.
    player.hold(Key::A);
    party.run(0.5f);
    EXPECT_TRUE(gaits.inState(gait::walkLeft)) << "left wins";

    player.release(Key::A);
    player.release(Key::D);
    // Two seconds at rest take the relay delay out of the comparison, which allows only half a
    // unit between the bodies.
    party.run(2);
    aim({20, 20});
    EXPECT_TRUE(gaits.inState(gait::stand));
    EXPECT_LT(glm::distance(placeholder().position(), torso().position()), 0.5f);
    EXPECT_LT(angleBetween(placeholder(), torso()), 3);
    EXPECT_LT(angleBetween(*relayCopy().find("Physics Animator/ULRA"), *torso().find("ULRA")), 5);
}

TEST_P(RelayPlayer, JumpsAndFliesOnANewPressUntilTheChargeIsSpent) {
    settle();
    moveTo(150);
    const PlayerMovement& movement = *player.scene().first<PlayerMovement>();
    // A reference to the live drawable, so each expectation below reads the strength of that
    // moment.
    const Drawable& flame = *placeholder().find("JetpackR")->get<SyncJetState>()->jetFlashL;
    // Counts the jet sound for each peer: operator[] starts a peer at 0, and the comparison adds 1
    // for the jet clip and 0 for any other sound.
    std::map<const TestGame*, int> roars;
    for (TestGame& peer : party.games())
        peer.game().audio().played.connect(
            *peer.scene().first<PlayerSetup>(),
            [&roars, &peer](const Playback& sound) { roars[&peer] += sound.clip.name() == "fighter/jet"; });
    const float standing = torso().position().y;
    player.hold(Key::Space);
    party.run(0.3f);
    EXPECT_GT(torso().position().y, standing + 3);
    // The release and the single step between make the next press a new one instead of a continued
    // hold.
    player.release(Key::Space);
    party.step();
    press(Key::Space);
    ASSERT_TRUE(party.runUntil([&] { return !movement.groundforce->touchingObject; }, 1));
    // Until the ground force loses touch, neither press may have lit the jet, so the counter and
    // the flame are both still at zero.
    EXPECT_EQ(movement.jetCounter, 0);
    EXPECT_EQ(flame.material.strength, 0);

    player.hold(Key::Space);
    party.run(1);
    EXPECT_EQ(flame.material.strength, 1);
    EXPECT_EQ(roars[&player], 1) << "the jet roars with its flame, once";
    EXPECT_EQ(roars[&watcher], 1);
    EXPECT_FALSE(sprung(placeholder(), "ULRLR"));
    // The key stays down. After the one second already burnt, the jet must go out by itself within
    // another 1.1 seconds, so about 2.1 seconds in all is the limit.
    ASSERT_TRUE(party.runUntil([&] { return !movement.jetOn; }, 1.1f));
    EXPECT_GT(torso().position().y, standing + 30);
    party.run(0.1f);
    EXPECT_EQ(flame.material.strength, 0);

    player.release(Key::Space);
    party.run(6);
    EXPECT_TRUE(sprung(placeholder(), "ULRLR"));
}

TEST_P(RelayPlayer, APressOfJumpCountsOnceAtAnyFrameRate) {
    settle();
    moveTo(150);
    for (const float frame : {0.005f, 0.1f}) {
        SCOPED_TRACE(frame);
        player.hold(Key::Space);
        // Both rates cover a tenth of a second: twenty frames of 0.005, or one of 0.1. The bound
        // is 0.099 so that rounding in the twenty additions cannot let in one frame more.
        for (float time = 0; time < 0.099f; time += frame) player.game().frame(frame);
        // A jump counted twice would leave the 12 to 24 band at one of the two rates.
        EXPECT_NEAR(torso().get<RigidBody>()->velocity().y, 18, 6);
        player.release(Key::Space);
        party.run(3);
    }
}

TEST_P(RelayPlayer, SwingsOnAHookThatTheOtherPeerReplays) {
    settle();
    moveTo(-95);
    const float standing = torso().position().y;
    aim({0, 30});
    player.setButton(MouseButton::right, true);
    party.run(1);
    for (TestGame* peer : {&player, &watcher}) {
        const auto hooks = peer->scene().all<grappleActivator>();
        ASSERT_EQ(hooks.size(), 1u);
        EXPECT_TRUE(hooks[0]->Collided);
        EXPECT_EQ(hooks[0]->object().parent()->name(), "Roof");
        // Both peers have the hook on their roof, but only the ground force of the one who threw
        // it may count as grappled.
        EXPECT_EQ(peer->scene().first<groundForce>()->grappled, peer == &player);
    }
    EXPECT_GT(placeholder().position().y, standing + 15);
    EXPECT_TRUE(sprung(placeholder(), "ULLAR"));

    player.setButton(MouseButton::right, false);
    party.run(0.2f);
    EXPECT_FALSE(player.scene().first<grappleActivator>() || watcher.scene().first<grappleActivator>());
    EXPECT_FALSE(sprung(placeholder(), "ULLAR"));
}

TEST_P(RelayPlayer, AHookThatMissesComesBackWithoutTakingTheOtherPlayersAlong) {
    settle();
    // The watcher throws straight down from its own body; its hook is the one that must still be
    // out at the end.
    pointAt(watcher, watcher.scene().find(relayObjects::ragdoll)->position() + axis::down * 20.0f);
    moveTo(150);
    watcher.setButton(MouseButton::right, true);
    aim({0, 30});
    player.setButton(MouseButton::right, true);
    party.run(0.5f);
    EXPECT_EQ(player.scene().all<grappleActivator>().size(), 2u);
    party.run(1.5f);
    for (TestGame* peer : {&player, &watcher}) {
        const auto hooks = peer->scene().all<grappleActivator>();
        ASSERT_EQ(hooks.size(), 1u);
        // One hook is left in each scene, and onLocal is true only in the watcher's, which shows
        // that the player's hook went and not the other.
        EXPECT_EQ(hooks[0]->onLocal, peer == &watcher);
    }
}

TEST_P(RelayPlayer, DiesIntoOneGhostAndLeavesTheOtherPlaying) {
    settle();
    // Held as a Ref because the object goes away during the test, and the emptied handle is itself
    // checked at the end.
    const Ref<Health> health = relay().get<Health>();
    health->CmdUpdateHealth(200);
    party.run(0.5f);
    EXPECT_FALSE(player.scene().find(relayObjects::local) || player.scene().find(objects::items));
    for (TestGame* peer : {&player, &watcher}) {
        EXPECT_EQ(peer->scene().all<GhostMovement>().size(), 1u);
        EXPECT_EQ(peer->scene().allTagged(relayTags::rotationHolder).size(), 1u);
    }

    // These actions run while the dead player's scene has no local body, and the expectations
    // after them show that the match carried on.
    const Ref<SyncWeapon> survivor = watcher.scene().find(relayObjects::ownRelay)->get<SyncWeapon>();
    survivor->CmdSwitchWeaponIndex(2);
    survivor->CmdFire(1);
    watcher.setButton(MouseButton::right, true);
    press(Key::E);

    GameObject& ghost = player.scene().first<GhostMovement>()->object();
    // The ghost must be looked up first, as it is the argument; the call goes through the dead
    // body's Health, which is gone half a second later.
    health->CmdAssignAuthority(ghost);
    party.run(0.5f);
    EXPECT_FALSE(health);
    EXPECT_TRUE(ghost.get<GhostMovement>()->hasAuthority());
    EXPECT_EQ(player.scene().first<followMouse>()->cam, ghost.get<Camera>());
}

TEST_P(RelayPlayer, TheOtherProbesAndTriggersReportToWhatTheyAreGiven) {
    settle();
    GameObject& crate = player.scene().create("Crate", {150, 0, 0});
    crate.add<RigidBody>();
    crate.add<Collider>(BoxShape{});
    GameObject& keeper = player.scene().create("Keeper");
    auto& movement = keeper.add<PlayerMovement>();
    auto& balance = keeper.add<groundForce>();
    // Both receivers are switched off, so that the flags read below come from the two probes on
    // the crate.
    movement.setEnabled(false);
    balance.setEnabled(false);
    crate.add<CheckGroundRAI>().animator = keeper;
    crate.add<groundForceTriggerLLLAAI>().local = balance;
    // The first pass gives the crate 1.5 seconds to come to rest and expects both flags set. It is
    // then lifted to a height of 20, and a tenth of a second later both must be clear again.
    for (const bool lying : {true, false}) {
        party.run(lying ? 1.5f : 0.1f);
        EXPECT_EQ(movement.groundHitR, lying);
        EXPECT_EQ(balance.hitLLLA.ground, lying);
        // The neighbouring flags stay false in both passes, so a probe that wrote to the wrong
        // field would show.
        EXPECT_FALSE(movement.groundHitL || balance.hitULLA.ground);
        crate.setPosition({150, 20, 0});
    }
}

INSTANTIATE_TEST_SUITE_P(Relay, RelayPlayer, testing::Bool(), whoPlays);

} // namespace
} // namespace tf
