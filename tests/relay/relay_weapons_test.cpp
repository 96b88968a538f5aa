/*
 * Takes weapons from pickup to shot through the player's input and checks both the shooter's state
 * and what the watcher's scene shows. A test settles the match, fetches items by catalogue index,
 * then clicks, reloads or switches. Fetching fills the inventory in order, and later steps rely on
 * that order, because digit keys choose by slot and not by catalogue index. Expected numbers come
 * from the catalogue's own items, so retuning a weapon seldom needs a change here.
 */
#include "combat/damage_dealer.h"
#include "combat/weapon_catalogue.h"
#include "relay/refrence_keeper.h"
#include "relay/switch_weapon.h"
#include "relay/sync_weapon.h"
#include "relay_match.h"
#include "shared/names.h"

namespace tf {
namespace {

class RelayWeapons : public RelayMatch {
protected:
    RefrenceKeeper& inventory() { return *player.scene().first<RefrenceKeeper>(); }
    const Item& item(int index) { return player.shared<WeaponCatalogue>().item(index); }

    // Other objects carry a DamageDealer too, so the list is cut down to those on the projectile
    // layer.
    static std::vector<Ref<DamageDealer>> shotsOn(TestGame& peer) {
        auto shots = peer.scene().all<DamageDealer>();
        std::erase_if(shots, [](const auto& shot) { return shot->object().layer() != layers::projectile; });
        return shots;
    }

    // The button is down for two steps so that the press is noticed, and three more follow the
    // release because tests read the watcher's scene right afterwards.
    void click() {
        player.setButton(MouseButton::left, true);
        party.step(2);
        player.setButton(MouseButton::left, false);
        party.step(3);
    }
};

TEST_P(RelayWeapons, OnePressTakesTheNearestWeaponFromEveryPeerAndASwitchEquips) {
    settle();
    fetch(1);
    ASSERT_EQ(inventory().weaponInventory, std::vector{&item(1)});
    for (TestGame* peer : {&player, &watcher}) {
        EXPECT_FALSE(peer->scene().find("Pickup 1"));
        EXPECT_TRUE(peer->scene().find("Pickup 0"));
    }

    fetch(0);
    // The inventory is now item 1, then item 0. Digit1 gives the first, and Digit4, past the end
    // of two weapons, has to give the last, item 0.
    for (const auto& [key, index] : {std::pair{Key::Digit1, 1}, {Key::Digit4, 0}}) {
        press(key);
        // The count is the same after both switches, so the new model has replaced the old one; it
        // also guards child(2).
        ASSERT_EQ(gun().object().childCount(), 3);
        EXPECT_EQ(gun().object().child(2).templateId(), item(index).itemModel.id());
    }
}

TEST_P(RelayWeapons, AFifthWeaponReplacesTheActiveOneWhichCanBeTakenAgain) {
    settle();
    // Items 0 to 3 fill the four slots and leave 3 active, so fetching 5 puts it in the last slot
    // and drops 3.
    for (const int index : {0, 1, 2, 3, 5}) fetch(index);
    EXPECT_EQ(inventory().weaponInventory, (std::vector{&item(0), &item(1), &item(2), &item(5)}));
    party.run(3);
    const Ref<GameObject> dropped = player.scene().find("Pickup(Clone)");
    ASSERT_TRUE(dropped);
    // Beside it: a body put down on a floating weapon knocks it away.
    moveTo(dropped->position().x - 4);
    press(Key::E);
    EXPECT_EQ(&inventory().activeItem(), &item(3));
    EXPECT_FALSE(dropped);
}

TEST_P(RelayWeapons, FiresAtThePointerAndReloadsAndTheOtherPeerReplaysTheShot) {
    settle();
    click();
    EXPECT_TRUE(shotsOn(player).empty());
    fetch(0);
    aim({30, 30});
    click();
    EXPECT_EQ(gun().bulletsLeft[0], item(0).magazineSize - 1);
    for (TestGame* peer : {&player, &watcher}) {
        ASSERT_EQ(shotsOn(*peer).size(), 1u);
        EXPECT_EQ(shotsOn(*peer)[0]->damage, item(0).damage);
    }
    // An offset of 30 by 30 is a direction of 45 degrees, so 37 to 53 passes.
    EXPECT_NEAR(angleOf(shotsOn(player)[0]->object().get<RigidBody>()->velocity()), 45, 8);

    press(Key::R);
    // A click during the reload must not fire: the count stays at one below full until the reload
    // time has passed.
    click();
    party.run(0.3f);
    EXPECT_TRUE(player.scene().find("LooseMagazine(Clone)"));
    EXPECT_EQ(gun().bulletsLeft[0], item(0).magazineSize - 1);
    party.run(item(0).reloadTime);
    EXPECT_EQ(gun().bulletsLeft[0], item(0).magazineSize);
}

TEST_P(RelayWeapons, AHeldTriggerPausesAfterABurstAndReloadsAnEmptyMagazine) {
    settle();
    fetch(4);
    const Item& rifle = item(4);
    // With a burst of one, the pause checked below could not be told from the ordinary gap between
    // shots.
    ASSERT_GT(rifle.burstSize, 1);
    aim({0, 30});
    player.setButton(MouseButton::left, true);
    party.run(rifle.burstTime);
    EXPECT_EQ(gun().bulletsLeft[0], rifle.magazineSize - rifle.burstSize);
    ASSERT_TRUE(party.runUntil([&] { return gun().reloading; }));
    EXPECT_EQ(gun().bulletsLeft[0], 0);

    player.setButton(MouseButton::left, false);
    // Only one weapon is carried, so this selects the same one again, and even that has to cancel
    // the reload.
    press(Key::Digit1);
    party.run(rifle.reloadTime + 1);
    EXPECT_EQ(gun().bulletsLeft[0], 0) << "a switch abandons the reload";
}

TEST_P(RelayWeapons, AClickThatFallsBetweenTwoStepsFiresOneShot) {
    settle();
    fetch(0);
    for (int clicks = 1; clicks <= 4; ++clicks) {
        // Press and release each get a frame of 3 ms, so a whole click lasts 6 ms and can begin
        // and end without a physics step between. After the third click the magazine must be
        // exactly three short.
        for (const bool down : {true, false}) {
            player.setButton(MouseButton::left, down);
            player.game().frame(0.003f);
        }
        party.run(0.5f);
        EXPECT_EQ(gun().bulletsLeft[0], item(0).magazineSize - clicks);
    }
}

TEST_P(RelayWeapons, AnAnnouncedSwitchArmsThePlaceholderWhichAimsAndShootsLikeItsOwner) {
    settle();
    fetch(3);
    const SyncWeapon& replay = *relayCopy().get<SyncWeapon>();
    EXPECT_FALSE(replay.HandHeldWeapon) << "a pickup is not announced";
    relay().get<SyncWeapon>()->CmdSwitchWeaponIndex(3);
    // The two offsets lie at about 27 and 153 degrees, so the weapon is tried on both sides of the
    // body.
    for (const Vec2 offset : {Vec2{30, 15}, Vec2{-30, 15}}) {
        aim(offset);
        EXPECT_NEAR(signedAngle(replay.weapon->angle() - angleOf(offset)), 0, 8);
        EXPECT_LT(glm::distance(replay.bulletPositioner->position(), gun().bulletPosition->position()), 1.5f);
        click();
        // The shot from the first direction may still be in flight, so the last in the list is
        // taken.
        const Vec2 velocity = shotsOn(watcher).back()->object().get<RigidBody>()->velocity();
        EXPECT_NEAR(signedAngle(angleOf(velocity) - angleOf(offset)), 0, 10);
        EXPECT_GT(glm::length(velocity), 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Relay, RelayWeapons, testing::Bool(), whoPlays);

} // namespace
} // namespace tf
