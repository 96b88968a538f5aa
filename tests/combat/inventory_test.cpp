/*
 * Tests what fighters carry: picking up, swapping, throwing, switching, healing and the sounds
 * these make. The fixture stands the host at -40 and the guest at 40, and its two helpers compare
 * slots and lying weapons on both peers, so that a change made on one side alone fails. A test
 * arms a fighter, presses keys, and lets the match run wherever an action takes time.
 */
#include "combat/item_check.h"
#include "combat/switch_weapon_ai.h"
#include "combat/world_weapon.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "fighter/player_control.h"
#include "shared/sync_data.h"
#include "support/combatant.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

constexpr int bare = Item::bareHandsId;

class Inventory : public testing::Test {
protected:
    Inventory() {
        keepMatchGoing(match);
        host.standAt(-40);
        guest.standAt(40);
        match.run(1);
    }

    // Slots that hold nothing are listed as bare, so ids names all four of them. The active slot
    // counts from 0, one less than its key.
    void expectSlots(const Combatant& player, const std::vector<int>& ids, int active) {
        for (TestGame& peer : match.games()) {
            const RefrenceKeeperAI& inventory = player.inventoryOn(peer);
            std::vector<int> held;
            for (const Item* item : inventory.weaponInventory) held.push_back(item->id);
            EXPECT_EQ(held, ids);
            EXPECT_EQ(inventory.activeSlot, active);
        }
    }
    void expectLying(const std::vector<int>& ids) {
        for (TestGame& peer : match.games()) EXPECT_EQ(lyingWeapons(peer), ids);
    }

    TestMatch match{{.clients = 1}};
    Combatant host{match, match.host()};
    Combatant guest{match, match.client(0)};
};

TEST_F(Inventory, FourPickupsFillTheSlotsAFifthSwapsAndThenTheKeyThrows) {
    guest.pickUp(0);
    // With three slots still free the key throws nothing, so weapon 0 stays.
    guest.press(Key::F);
    expectSlots(guest, {0, bare, bare, bare}, 0);
    for (const int id : {1, 2, 3}) guest.pickUp(id);
    guest.press(Key::Digit2);
    pointAt(guest.game(), {80, 10, 0});
    match.run(0.5f);

    // No slot is free, so weapon 4 takes the place of the active one, which falls to the ground.
    guest.pickUp(4);
    expectSlots(guest, {0, 4, 2, 3}, 1);
    expectLying({1});
    match.run(1);

    guest.press(Key::F);
    expectSlots(guest, {0, bare, 2, 3}, 1);
    expectLying({1, 4});
    match.run(1);
    for (const auto& weapon : guest.game().scene().all<WeaponIndexHolder>())
        EXPECT_GT(weapon->object().position().x, 60) << "it flies towards the pointer";
}

TEST_F(Inventory, OnlyOneOfTwoWhoReachInTheSameFrameGetsTheWeapon) {
    host.standAt(24);
    layWeapon(match, 2, {32, 0, 0});
    match.step(3);
    // The flag is set on the host's copies of both fighters between two frames, so both reach in
    // the same one. The weapon at 32 is 8 units from each.
    for (const auto& hands : match.host().scene().all<ItemCheck>()) hands->e = true;
    match.step(5);

    for (TestGame& peer : match.games())
        EXPECT_EQ(host.inventoryOn(peer).inventoryCount + guest.inventoryOn(peer).inventoryCount, 1);
    expectLying({});
}

TEST_F(Inventory, TheLastOfSeveralSwitchesInOneFrameDecidesModelAndRate) {
    for (const auto gun : {"pistol", "sniper", "smg"}) guest.pickUp(gun);
    // The tap is not followed by a frame of its own, so both keys count in the frame that the next
    // press runs. The second, for the sniper, has to win.
    guest.game().tap(Key::Digit1);
    guest.press(Key::Digit2);

    for (TestGame& peer : match.games()) {
        const SwitchWeaponAI& hand = *guest.inventoryOn(peer).switchWeapon;
        EXPECT_EQ(hand.HandHeldWeapon->get<SpriteRenderer>()->sprite, Sprite("weapons/sniper"));
        // A model left over from an earlier switch would raise this number.
        EXPECT_EQ(hand.WeaponHand->childCount(), 2);
        EXPECT_EQ(hand.shoot->fireRate, guest.inventoryOn(peer).activeItem().fireRate);
    }
}

TEST_F(Inventory, AHealCountsOnceAndUsesUpItsSlot) {
    guest.setHealth(50);
    guest.pickUp("medkit");
    guest.fireAt(guest.body(), 0.2f);
    EXPECT_EQ(guest.health(), 50) << "let go too early";

    guest.fireAt(guest.body(), 2);
    // One heal takes 50 to 83.33. A second one on some peer would show as a higher value there.
    for (TestGame& peer : match.games()) EXPECT_NEAR(guest.healthOn(peer).health, 83.33f, 0.01f);
    expectSlots(guest, {bare, bare, bare, bare}, 0);
}

TEST_F(Inventory, ASwitchOrADeathCancelsAHeal) {
    const int medkit = itemId(match.host(), "medkit");
    guest.pickUp(0);
    guest.pickUp(medkit);
    host.pickUp(medkit);
    for (const Combatant& player : {host, guest}) {
        pointAt(player.game(), player.body().position() + axis::up * 15.0f);
        player.holdFire(true);
    }
    match.run(0.3f);
    // A heal that still went through would lift the health from -1, so the check below would see
    // it.
    host.setHealth(-1);
    guest.press(Key::Digit1);
    match.run(2);

    EXPECT_EQ(host.health(), -1);
    EXPECT_EQ(guest.health(), 100);
    // The guest was at full health all along, so its health alone proves little. The medkit still
    // in its slot shows that the heal was not completed, as that would have used it up.
    expectSlots(guest, {0, medkit, bare, bare}, 0);
}

TEST_F(Inventory, HandlingTheKitIsHeardFromWhereItHappens) {
    std::vector<std::string> sounds;
    match.host().game().audio().played.connect(host.healthOn(match.host()), [&](const Playback& sound) {
        // Shots and other effects are passed over, so the list holds the handling sounds in their
        // order.
        if (!sound.clip.name().starts_with("gear/")) return;
        sounds.push_back(sound.clip.name());
        EXPECT_EQ(sound.heard.pan, 1.0f) << sound.clip.name() << ": the guest is far to the host's right";
    });
    guest.setHealth(50);
    guest.pickUp("pistol");
    guest.pickUp("medkit");
    guest.fireAt(guest.body(), 2);
    guest.press(Key::Digit1);
    pointAt(guest.game(), guest.body().position() + axis::up * 15.0f);
    guest.holdFire(true);
    // Long enough to fire the pistol empty, which brings the last sound.
    match.run(2.6f);

    const std::vector<std::string> expected{"gear/pickup", "gear/pickup", "gear/medkit", "gear/switch",
                                            "gear/empty"};
    EXPECT_EQ(sounds, expected) << "the tenth round is the last";
}

TEST_F(Inventory, EveryChangeOfSlotIsHeardAlsoFromBareHandsToBareHands) {
    int switches = 0;
    match.host().game().audio().played.connect(host.healthOn(match.host()), [&](const Playback& sound) {
        switches += sound.clip.name() == "gear/switch";
    });
    // From slot 0 to slot 2, both of them bare hands.
    guest.press(Key::Digit3);
    match.run(0.5f);
    EXPECT_EQ(switches, 1);
    guest.press(Key::Digit3);
    match.run(0.5f);
    EXPECT_EQ(switches, 1) << "the slot stayed";
}

TEST(WorldWeapons, SupplyDropRestocksAndClearsUp) {
    TestMatch supplied({.clients = 1, .arena = flatArena({300}), .mode = modes::supplyDrop});
    supplied.run(1);
    const Ref<WeaponIndexHolder> first = supplied.client(0).scene().first<WeaponIndexHolder>();
    ASSERT_TRUE(first);
    supplied.run(31);
    // The reference turns false when its object is gone, so the first weapon has been cleared
    // away. The count of 1 below is then a new one.
    EXPECT_FALSE(first);
    for (TestGame& peer : supplied.games()) EXPECT_EQ(lyingWeapons(peer).size(), 1u);
}

} // namespace
} // namespace tf
