/*
 * Plays simulated matches and checks what shots, deaths, drops and hazards leave behind, often on
 * each peer's own copy of a fighter. Duel sets up a match with a host and a guest; the Fight
 * fixture inherits it for the classic mode, while tests that need another mode or a bot build a
 * Duel themselves. A test acts through a Combatant and then runs or steps the match, because what
 * one peer does needs frames to show on the others. Fighters are placed and armed first, and
 * checked after the run.
 */
#include "combat/ghost_movement.h"
#include "combat/item_check.h"
#include "combat/spawn_item.h"
#include "combat/switch_weapon_ai.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/ai_target.h"
#include "fighter/player_movement_ai.h"
#include "frontend/update_ui.h"
#include "shared/names.h"
#include "shared/sync_data.h"
#include "support/combatant.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

/// A host and a guest, facing each other.
struct Duel {
    explicit Duel(int mode = modes::classic, int bots = 0)
        : match({.clients = 1, .bots = bots, .mode = mode}) {
        keepMatchGoing(match);
        host.standAt(200);
        guest.standAt(225);
        match.run(2);
    }

    // Declared before the fighters, which are built from it. The structured bindings in later
    // tests also rely on this order of members.
    TestMatch match;
    Combatant host{match, match.host()};
    Combatant guest{match, match.client(0)};
};

class Fight : public testing::Test, public Duel {};

TEST_F(Fight, AShotHurtsOnceWhoeverFiresIt) {
    for (const auto& [shooter, victim] : {std::pair{host, guest}, {guest, host}}) {
        shooter.pickUp("revolver");
        shooter.fireAt(victim.body(), 0.1f);
        match.run(1.5f);
        // Each fighter is the victim in one round of the loop, so both start from 100. The exact
        // difference shows that the damage was taken off once, on the shooter's peer as well as on
        // the other.
        for (TestGame& peer : match.games())
            EXPECT_EQ(victim.healthOn(peer).health, 100 - shooter.inventoryOn(peer).activeItem().damage);
    }
}

TEST_F(Fight, ALongGunHitsSomeoneWhoIsNearerThanItsMuzzle) {
    guest.pickUp("sniper");
    // The gun is aimed and given a second to settle before the host moves in. The host then stands
    // 5 units from the guest, at 220 if the guest is still at 225.
    pointAt(guest.game(), host.body().position());
    match.run(1);
    host.standAt(guest.body().position().x - 5);
    guest.fireAt(host.body(), 0.1f);
    EXPECT_EQ(host.health(), 100 - guest.inventoryOn(guest.game()).activeItem().damage);
}

TEST_F(Fight, AOneShotGunFiresEvenIfItWasFoundEmpty) {
    guest.pickUp("crossbow");
    // Each peer keeps its own count of rounds, so the gun is emptied on both.
    for (TestGame& peer : match.games()) guest.inventoryOn(peer).switchWeapon->shoot->bulletsLeft[0] = 0;
    EXPECT_TRUE(guest.fireAt(host.body(), 5, [&] { return host.health() <= 0; }));
}

TEST_F(Fight, AKillCountsIfWordOfItOvertakesTheShotButNotForShootingTheDead) {
    guest.pickUp("revolver");
    // The host dies in the very frame in which the guest's trigger is seen to be pulled. Returning
    // false keeps this callback from ending the fire early.
    guest.fireAt(host.body(), 0.1f, [&] {
        if (guest.gun().lClick) host.setHealth(0);
        return false;
    });
    match.run(0.5f);
    EXPECT_EQ(guest.game().shared<SyncData>().kills, 1);
    // A fighter who is already dead yields no second kill, even for a claim of 100 damage.
    EXPECT_FALSE(host.healthOn(host.game()).claimKill(100));
}

TEST_F(Fight, AnEmptyGunReloadsByItselfAndASwitchAbandonsThat) {
    // Enough health to outlive the whole magazine, so that the gun runs empty before its target
    // dies.
    host.setHealth(1e4f);
    guest.pickUp("sawn_off");
    // A reference, so it follows the live count through the reload and the switches below.
    const int& rounds = guest.gun().bulletsLeft[0];
    ASSERT_TRUE(guest.fireAt(host.body(), 2, [&] { return rounds == 0; }));
    EXPECT_TRUE(showsText(guest.game(), "Reloading"));
    EXPECT_FALSE(showsText(host.game(), "Reloading"));

    guest.press(Key::Digit2);
    guest.press(Key::Digit1);
    // Three seconds are enough for a full reload, as the same wait after R shows below. A count
    // still at 0 therefore means that the reload was dropped, not that it is slow.
    match.run(3);
    EXPECT_EQ(rounds, 0);
    EXPECT_FALSE(showsText(guest.game(), "Reloading"));

    guest.press(Key::R);
    match.run(3);
    EXPECT_EQ(rounds, 2);
}

TEST_F(Fight, ShellsGoInOneAtATime) {
    host.pickUp("shotgun");
    const Item& shotgun = host.inventoryOn(host.game()).activeItem();
    // The assignment yields the element itself, so this both empties the gun and binds the
    // reference to its count.
    int& rounds = host.gun().bulletsLeft[0] = 0;
    host.press(Key::R);
    // The extra 0.3 seconds are slack for the start of the reload. Halfway through, half the
    // shells must be in, rounded down; a reload that filled the gun at its end would still show 0.
    match.run(0.3f + shotgun.reloadTime / 2);
    EXPECT_EQ(rounds, shotgun.magazineSize / 2);
    match.run(shotgun.reloadTime / 2 + 0.1f);
    EXPECT_EQ(rounds, shotgun.magazineSize);
    EXPECT_FALSE(host.gun().reloading());
}

TEST_F(Fight, ABurstIsThreeShotsAndAPause) {
    guest.setHealth(1e4f);
    host.pickUp("burst_rifle");
    const Item& rifle = host.inventoryOn(host.game()).activeItem();
    // Fire is held for one burst's time. A missing pause would let a fourth round go and leave
    // magazineSize - 4.
    host.fireAt(guest.body(), rifle.burstTime);
    EXPECT_EQ(host.gun().bulletsLeft[0], rifle.magazineSize - 3);
}

TEST_F(Fight, BareHandsStrikeOnceForEachPress) {
    for (const auto& [striker, victim] : {std::pair{host, guest}, {guest, host}}) {
        int hits = 0;
        for (int press = 0; press < 6; ++press) {
            // Places and health are set afresh for each press, so that no blow carries over into
            // the next round. The two stand 4.5 units apart.
            victim.standAt(200);
            striker.standAt(204.5f);
            victim.setHealth(100);
            striker.fireAt(victim.body(), 1.5f);
            // One press may take off at most 15.
            EXPECT_GE(victim.health(), 85);
            hits += victim.health() < 100;
        }
        // Not each press has to land: two of the six are enough.
        EXPECT_GE(hits, 2);
    }
}

TEST_F(Fight, AThrownGunHurtsTheHostsFighter) {
    host.standAt(190);
    // Four pickups fill the four slots. With a slot still free the key does not throw, as the
    // inventory tests show.
    for (const int id : {0, 1, 2, 3}) guest.pickUp(id);
    pointAt(guest.game(), host.body().position());
    match.run(1);
    guest.press(Key::F);
    match.run(1);
    EXPECT_LT(host.health(), 100);
}

TEST_F(Fight, ADeathLeavesALimpRedBodyOneGhostAndOneKill) {
    host.pickUp("sawn_off");
    guest.pickUp("pistol");
    guest.setHealth(3);
    // The guest is shot just after it asks for a reload, then holds fire while a weapon is laid
    // where its body is. None of this may change what the death leaves behind.
    guest.press(Key::R);
    host.fireAt(guest.body(), 0.1f);
    guest.holdFire(true);
    layWeapon(match, 3, guest.body().position());
    match.run(3);
    // Asks for a ghost once more, after the death has already made one; the count below must stay
    // at 1.
    guest.healthOn(guest.game()).CmdSpawnGhost();
    match.step(3);

    EXPECT_TRUE(showsText(host.game(), "Kills: 1"));
    EXPECT_TRUE(showsText(guest.game(), "Kills: 0"));
    for (TestGame& peer : match.games()) {
        const GameObject& body = *copyOn(peer, guest.body());
        EXPECT_EQ(body.get<SpriteRenderer>()->color, colors::red);
        EXPECT_LT(body.position().y, flatGroundLevel + 4);
        EXPECT_EQ(peer.scene().all<GhostMovement>().size(), 1u);
        // The weapon 3 that the test laid is still there, and the guest's pistol has not joined
        // it.
        EXPECT_EQ(lyingWeapons(peer), std::vector{3}) << "the dead neither drop nor take, in this mode";
    }

    const GameObject& ghost = *guest.game().scene().findTagged(tags::ownGhost);
    guest.holdFire(false);
    match.run(1);
    const float height = ghost.position().y;
    Finger thumb(guest.game(), "PlayerUI/HUD/RightJ");
    // The guest's own ghost is steered by the right stick, and its rise is then measured on the
    // host, so the movement has to travel between the peers.
    thumb.push({0, 1});
    match.run(1);
    EXPECT_GT(copyOn(host.game(), ghost)->position().y, height + 20);
}

TEST(Drops, AScavengerLosesEachSlotOnceAndOnlyWhenDead) {
    Duel duel(modes::scavenger);
    auto& [match, host, guest] = duel;
    for (const int id : {5, 2}) guest.pickUp(id);
    const auto forgeDrops = [&duel] {
        // Of these ids, 2 is the one that the guest holds. It holds no 7, and -1 and 9999 lie
        // outside the catalogue.
        for (const int id : {-1, 2, 7, 9999})
            duel.guest.body().get<SpawnItem>()->CmdSpawnKilled({}, duel.guest.body().position(), id, 0.0f, 1);
        duel.match.step(3);
    };
    // While the guest lives, even the request for the weapon it really holds must drop nothing,
    // and the request for a ghost must make none.
    forgeDrops();
    guest.healthOn(guest.game()).CmdSpawnGhost();
    match.step(3);
    EXPECT_TRUE(lyingWeapons(match.host()).empty());
    EXPECT_FALSE(match.host().scene().first<GhostMovement>());

    guest.setHealth(0);
    match.run(4);
    // The death has dropped both weapons by now, so this second request for 2 must not lay
    // another.
    forgeDrops();
    for (TestGame& peer : match.games()) EXPECT_EQ(lyingWeapons(peer), (std::vector{2, 5}));
}

// Looks at that peer's own copy, since during a fall the owner's copy may still walk when the
// host's has stopped.
bool walks(TestGame& peer, const GameObject& body) {
    return copyOn(peer, body)->find(objects::skeleton)->get<PlayerMovementAI>()->enabled();
}

bool redOnEveryPeer(Party& party, const GameObject& body) {
    return std::ranges::all_of(party.games(), [&](TestGame& peer) {
        return copyOn(peer, body)->get<SpriteRenderer>()->color == colors::red;
    });
}

TEST(Death, AScavengerWatchesTheirOwnFallUnlessTheLevelIsWon) {
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "playing");
        Duel duel(modes::scavenger);
        auto& [match, host, guest] = duel;
        guest.pickUp(2);
        // Set on the guest's own screen before the death, because it decides how the guest's copy
        // falls.
        match.client(0).scene().first<UpdateUI>()->won->setActive(won);
        guest.setHealth(0);
        match.run(1);

        EXPECT_TRUE(redOnEveryPeer(match, guest.body()));
        EXPECT_FALSE(walks(match.host(), guest.body())) << "others see the fall at once";
        EXPECT_TRUE(guest.inventoryOn(match.host()).weaponInventory.empty());
        // While the level is still being played, the owner's copy walks on and keeps its weapons a
        // second after the death. Once it is won, that copy has already fallen and dropped them.
        EXPECT_EQ(walks(guest.game(), guest.body()), !won);
        EXPECT_EQ(guest.inventoryOn(guest.game()).weaponInventory.empty(), won);
        EXPECT_EQ(lyingWeapons(match.host()).empty(), !won) << "the owner drops when its own copy falls";

        // The drop may roll off the ground and fall out of the world before the time is up, so it is watched
        // all along: it comes to lie there, and never twice.
        constexpr int framesUntilTheFall = 3 * 60;
        bool lay = false;
        std::size_t mostLying = 0;
        // These 180 frames come on top of the second already run, so they reach past the owner's
        // delayed fall.
        for (int frame = 0; frame < framesUntilTheFall; ++frame) {
            match.step();
            const std::vector<int> lying = lyingWeapons(match.host());
            lay |= lying == std::vector{2};
            mostLying = std::max(mostLying, lying.size());
        }
        EXPECT_FALSE(walks(guest.game(), guest.body()));
        EXPECT_TRUE(lay);
        EXPECT_EQ(mostLying, 1u);
        EXPECT_EQ(match.host().scene().all<GhostMovement>().size(), 1u);
    }
}

TEST(Death, TheHostsReplayMakesALimpRedBodyThatStillWalksAndDropsNothing) {
    Duel duel(modes::scavenger);
    auto& [match, host, guest] = duel;
    guest.pickUp(2);
    // Called on the host's copy, this takes effect on both peers. The same call from the guest's
    // own copy changes nothing, as ForgedAndLateMessagesChangeNothing checks.
    guest.healthOn(match.host()).CmdDestroyPlayer();
    match.run(3);

    EXPECT_TRUE(redOnEveryPeer(match, guest.body()));
    for (TestGame& peer : match.games()) {
        EXPECT_TRUE(guest.inventoryOn(peer).weaponInventory.empty());
        EXPECT_TRUE(walks(peer, guest.body()));
        EXPECT_LT(copyOn(peer, guest.body())->position().y, flatGroundLevel + 4);
    }
    EXPECT_TRUE(lyingWeapons(match.host()).empty());
    EXPECT_FALSE(match.host().scene().first<GhostMovement>());
}

TEST(Drops, ASupplyDropLetsGoOfSomeItemsButNotAll) {
    constexpr int fighters = 4;
    TestMatch match({.clients = fighters - 1, .mode = modes::supplyDrop});
    for (TestGame& peer : match.games()) {
        const Combatant fighter(match, peer);
        for (const int id : {0, 1, 2, 3}) fighter.pickUp(id);
    }
    for (TestGame& peer : match.games()) Combatant(match, peer).setHealth(0);
    match.run(1);
    const std::size_t dropped = lyingWeapons(match.host()).size();
    EXPECT_GT(dropped, 0u);
    // Four fighters with four items each carry 16, so from 1 to 15 may lie on the ground.
    EXPECT_LT(dropped, 4u * fighters);
}

TEST_F(Fight, ForgedAndLateMessagesChangeNothing) {
    guest.healthOn(guest.game()).CmdDestroyPlayer();
    const ItemCheck& onHost = *copyOn(host.game(), guest.body())->get<ItemCheck>();
    // Neither index belongs to a weapon, so the pickup must be ignored rather than looked up.
    for (const int index : {-1, 9999}) onHost.RpcPickupWeapon(index, 5);
    match.step(3);
    for (TestGame& peer : match.games()) {
        // Empty slots still hold an entry for the bare hands, so a living fighter with nothing has
        // a size of 4 and a count of 0. A dead one has no entries at all.
        EXPECT_EQ(guest.inventoryOn(peer).weaponInventory.size(), 4u);
        EXPECT_EQ(guest.inventoryOn(peer).inventoryCount, 0);
    }

    guest.setHealth(0);
    match.run(1);
    // This index is a valid one, but the message comes after the death and must not arm the body
    // again.
    onHost.RpcPickupWeapon(3, 5);
    match.step(3);
    for (TestGame& peer : match.games()) EXPECT_TRUE(guest.inventoryOn(peer).weaponInventory.empty());
}

TEST(Campaign, HumansHurtBotsButNotEachOther) {
    Duel duel(modes::classic, 1);
    auto& [match, host, guest] = duel;
    AITarget& brain = *match.host().scene().first<AITarget>();
    // With its brain off the bot does not act, so the fight is between the guest and a passive
    // target.
    brain.setEnabled(false);
    guest.pickUp("rifle");
    guest.fireAt(host.body(), 0.6f);
    EXPECT_EQ(host.health(), 100);

    guest.standAt(brain.parent->position().x + 25);
    match.run(2);
    EXPECT_TRUE(guest.fireAt(*brain.parent, 8, [&] { return brain.health->deaded; }));
    EXPECT_EQ(guest.game().shared<SyncData>().kills, 1);
    EXPECT_EQ(host.game().shared<SyncData>().kills, 0);
}

TEST(Bots, FetchGunsChaseAndKillAHumanWithoutHurtingEachOther) {
    TestMatch match({.arena = flatArena({-90, -60, -30, 0, 30, 60, 90}), .bots = 3, .health = 400});
    const Combatant idler(match, match.host());
    idler.standAt(250);
    int armed = 0;
    EXPECT_TRUE(match.runUntil([&] { return idler.health() <= 0; }, 60));
    for (const Ref<AITarget>& brain : match.host().scene().all<AITarget>()) {
        // The idler never fires, so full health shows that no bot has hit another on the way to
        // it.
        EXPECT_EQ(brain->health->health, 400);
        armed += brain->refrenceKeeper->inventoryCount > 0;
    }
    EXPECT_GE(armed, 2);
}

TEST(Hazards, SpikesBiteAndTheSeaKillsOnEveryPeer) {
    Arena arena = flatArena({});
    arena.ground = {{Substance::stone, rectangle({{-200, -70}, {200, flatGroundLevel}})}};
    // The spikes run from 140 to 170 and the ground ends at 200. Standing at 155 is in the middle
    // of the spikes, and 260 is past the edge, above the sea.
    arena.spikes = {{{140, flatGroundLevel}, {170, flatGroundLevel}}};
    TestMatch match({.clients = 1, .arena = arena});
    const Combatant guest(match, match.client(0));
    guest.standAt(155);
    match.run(1);
    EXPECT_LT(guest.health(), 100);
    // A second on the spikes must hurt, but take less than half the health.
    EXPECT_GT(guest.health(), 50);

    guest.standAt(260);
    EXPECT_TRUE(match.runUntilAll([&](TestGame& peer) { return guest.healthOn(peer).deaded; }));
}

} // namespace
} // namespace tf
