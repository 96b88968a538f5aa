/*
 * Sends relay commands from the playing peer and checks what reaches the watching one. The fixture
 * builds on RelayMatch, whose parameter decides whether the host or the client plays, and adds an
 * AI body with a relay object to serve it. Commands take effect on the other peer only after the
 * party has been stepped or run, so each test does that before it looks. The tests cover refused
 * requests, clean-up after a player quits, and the replay of movement, weapons and aim.
 */
#include "combat/damage_dealer.h"
#include "combat/ghost_movement.h"
#include "combat/weapon_catalogue.h"
#include "content/relay/relay_objects.h"
#include "engine/anim/animator.h"
#include "engine/net/network.h"
#include "engine/net/network_identity.h"
#include "engine/render/drawable.h"
#include "fighter/locomotion.h"
#include "relay/colours.h"
#include "relay/grapple_activator.h"
#include "relay/health.h"
#include "relay/jet_state.h"
#include "relay/rotation_holder.h"
#include "relay/sync_move_state.h"
#include "relay/sync_weapon.h"
#include "relay_match.h"

namespace tf {
namespace {

class RelayMessages : public RelayMatch {
protected:
    /// Gives the player a body and an AI relay object beside it, and returns that on the player's peer.
    GameObject& addAIRelay() {
        Scene& scene = party.host().scene();
        // Ownership is read from the host's copy of the player's relay object, so that the new
        // objects go to the same connection whichever peer plays.
        const ConnectionId owner = copyOn(party.host(), relay())->get<NetworkIdentity>()->owner();
        GameObject& body = scene.instantiate(servedBodyTemplate(), {150, 0, 0});
        GameObject& beside = scene.instantiate(relayObjectAITemplate());
        // The body is linked before either object is spawned, and the loop below spawns the body
        // first, so the relay object never goes out ahead of what it serves.
        beside.get<PlayerSetupAI>()->parent = Ref(body);
        for (GameObject* object : {&body, &beside}) party.host().game().network().spawn(*object, owner);
        settle();
        return *copyOn(player, beside);
    }
};

using RelayGuest = RelayMessages;
using RelayHost = RelayMessages;

// The player is the client here and the watcher the host. Each command names the client's copy of
// something the host holds, and the outcome is read from the host's own objects.
TEST_P(RelayGuest, CannotTakeOrDestroyWhatIsNotItsOwnNorSpawn) {
    settle();
    const GameObject& beside = addAIRelay();
    const Ref<GameObject> hostRelay = watcher.scene().find(relayObjects::ownRelay);
    const Ref<GameObject> hostHolder = hostRelay->get<SpawnRotHolder>()->currentSpawn;
    const Ref<GameObject> ownHolder = relayCopy().get<SpawnRotHolder>()->currentSpawn;
    for (const Ref<GameObject>& victim : {hostRelay, hostHolder}) {
        const Ref<GameObject> named = copyOn(player, *victim);
        relay().get<SpawnRotHolder>()->CmdAssignAuthority(named);
        relay().get<Health>()->CmdAssignAuthority(named);
        relay().get<Health>()->CmdDestroyOnServer(named);
        relay().get<DestroyGun>()->CmdDestroyGun(named, 1);
        beside.get<DestroyGunAI>()->CmdDestroyGun(named);
    }
    // Even the player's own holder must not pass to the host when the AI relay object asks for it.
    beside.get<SpawnRotHolderAI>()->CmdAssignAuthority(copyOn(player, *ownHolder));
    relay().get<SpawnRotHolder>()->CmdSpawn();
    relay().get<Health>()->CmdSpawn();
    party.run(0.2f);

    // A Ref to a destroyed object tests false, so this both catches a destruction and guards the
    // dereferences below.
    ASSERT_TRUE(hostRelay && hostHolder);
    EXPECT_TRUE(hostRelay->get<NetworkIdentity>()->hasAuthority());
    EXPECT_TRUE(hostHolder->get<NetworkIdentity>()->hasAuthority());
    EXPECT_FALSE(ownHolder->get<NetworkIdentity>()->hasAuthority());
    // One holder for each player: a third would mean that CmdSpawn had worked.
    EXPECT_EQ(watcher.scene().allTagged(relayTags::rotationHolder).size(), 2u);
    EXPECT_FALSE(watcher.scene().first<GhostMovement>());
}

TEST_P(RelayGuest, IndexesOutOfRangeChangeNothing) {
    settle();
    constexpr int medkit = 15;
    // With 20 entries this gives 19, and that index too must leave WeaponIndex at 0.
    const int pastTheLast = static_cast<int>(player.shared<WeaponCatalogue>().entries().size()) - 1;
    for (const int index : {-1, medkit, pastTheLast, Item::bareHandsId, 1 << 30}) {
        relay().get<SyncWeapon>()->CmdSwitchWeaponIndex(index);
        // Firing after each switch makes use of whatever index was taken, so a wrong one would not
        // go unnoticed.
        relay().get<SyncWeapon>()->CmdFire(1);
    }
    // The pickup itself still goes, although the index sent with it is far out of range. Only the
    // weapon held must stay as it was.
    relay().get<DestroyGun>()->CmdDestroyGun(player.scene().find("Pickup 0"), 1 << 30);
    party.run(0.2f);
    EXPECT_EQ(relayCopy().get<SyncWeapon>()->WeaponIndex, 0);
    EXPECT_FALSE(watcher.scene().find("Pickup 0"));
}

TEST_P(RelayGuest, LeavesNothingBehindWhenItQuitsOnItsHook) {
    settle();
    addAIRelay();
    aim({0, -20});
    player.setButton(MouseButton::right, true);
    // The player must quit while the watcher really has the hook, or its absence afterwards would
    // prove nothing.
    ASSERT_TRUE(party.runUntil([&] { return watcher.scene().all<grappleActivator>().size() == 1; }));
    player.game().network().stop();
    party.run(1);
    // What remains is the host's own player and its holder.
    EXPECT_EQ(watcher.scene().all<PlayerSetup>().size(), 1u);
    EXPECT_EQ(watcher.scene().allTagged(relayTags::rotationHolder).size(), 1u);
    EXPECT_FALSE(watcher.scene().first<grappleActivator>());
}

TEST_P(RelayMessages, AnAIRelayObjectReplaysWhatItIsSent) {
    const GameObject& own = addAIRelay();
    const GameObject& copy = *copyOn(watcher, own);
    const GameObject& shown = *copy.find(relayObjects::placeholder);
    const GameObject& body = *PlayerSetupAI::servedBy(own);
    EXPECT_FALSE(own.find(relayObjects::placeholder)->active());
    EXPECT_LT(glm::distance(shown.position(), body.child(0).position()), 1);
    EXPECT_EQ(*copy.get<SyncColourAI>()->m_NewColor, body.get<ColourSetter>()->m_NewColor);
    EXPECT_EQ(shown.find("JetpackR")->get<SyncJetStateAI>()->jetFlashL->material.strength, 0);

    const SyncMoveStateAI& moves = *own.get<SyncMoveStateAI>();
    EXPECT_TRUE(moves.playerMovement && moves.groundForce && moves.aimShoot);
    // The second pass sends the opposite values, so each spring is seen both on and off. The
    // grapple arm gets the reverse of the other, which keeps the two apart. The animator stays in
    // walkLeft on both passes, as inTheAir does not take it out of that gait.
    for (const bool on : {true, false}) {
        moves.CmdSetState(on ? moveStates::walkingLeft : moveStates::inTheAir);
        moves.CmdSetArmState(on);
        moves.CmdSetArmGrappleState(!on);
        party.step(3);
        EXPECT_TRUE(copy.get<SyncMoveStateAI>()->anim->inState(gait::walkLeft));
        // The sender does not replay its own command.
        EXPECT_FALSE(moves.anim->inState(gait::walkLeft));
        EXPECT_EQ(sprung(shown, "ULRLR"), on);
        EXPECT_EQ(sprung(shown, "ULRAR"), on);
        EXPECT_EQ(sprung(shown, "ULLAR"), !on);
    }

    const SyncWeaponAI& weapons = *own.get<SyncWeaponAI>();
    weapons.CmdSwitchWeaponIndex(3);
    weapons.CmdFire(7);
    weapons.CmdGrappleFire(axis::up, colors::red, {});
    own.get<DestroyGunAI>()->CmdDestroyGun(player.scene().find("Pickup 2"));
    party.step(3);
    // The held weapon, the shot of damage 7 and the hook appear on the watcher alone, while the
    // pickup vanishes on both peers. Calling back() needs at least one DamageDealer in either
    // scene.
    for (TestGame* peer : {&player, &watcher}) {
        const bool replays = peer == &watcher;
        EXPECT_EQ(static_cast<bool>(peer->scene().first<SyncWeaponAI>()->HandHeldWeapon), replays);
        EXPECT_EQ(peer->scene().all<DamageDealer>().back()->damage == 7, replays);
        EXPECT_EQ(static_cast<bool>(peer->scene().first<grappleActivator>()), replays);
        EXPECT_FALSE(peer->scene().find("Pickup 2"));
    }
    weapons.CmdGrappleKill();
    party.step(3);
    EXPECT_FALSE(watcher.scene().first<grappleActivator>());
}

TEST_P(RelayHost, ItsAIRelayObjectCarriesTheBodysPoseAndAim) {
    const GameObject& own = addAIRelay();
    const GameObject& copy = *copyOn(watcher, own);
    const GameObject& body = *PlayerSetupAI::servedBy(own);
    const Vec3 aimPoint{120, 20, 0};
    body.find("AIAim")->setPosition(aimPoint);
    const Ref<GameObject> arm = body.find("RagdollAI/ULLAR");
    for (int frame = 0; frame < 30; ++frame) {
        // Set again in each of the 30 frames, so that the simulation cannot carry the arm away
        // before its angle has reached the copy. The checks leave a margin for what still lags.
        arm->setAngle(90);
        party.step();
    }
    EXPECT_LT(glm::distance(copy.get<SyncWeaponAI>()->AimSync->position(), aimPoint), 0.5f);
    EXPECT_NEAR(copy.find("Physics Animator/ULLA")->angle(), 90, 10);
}

// The aliases share one fixture, but each name forms a suite with its own parameters:
// RelayMessages runs both ways round, RelayGuest only with the client playing and RelayHost only
// with the host playing.
INSTANTIATE_TEST_SUITE_P(Relay, RelayMessages, testing::Bool(), whoPlays);
INSTANTIATE_TEST_SUITE_P(Relay, RelayGuest, testing::Values(false), whoPlays);
INSTANTIATE_TEST_SUITE_P(Relay, RelayHost, testing::Values(true), whoPlays);

} // namespace
} // namespace tf
