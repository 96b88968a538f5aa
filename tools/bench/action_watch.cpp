/*
 * Turns the local fighter's state into a list of happenings by comparing each frame with what was
 * remembered from the one before. Nothing is noted until findFighter has the fighter and its gun;
 * after that, look hands the frame to the pod, hands, gun, hook and foe checks in turn. The hands
 * come before the gun because both use the remembered slot and round count, and a slot change has
 * to reset that count first.
 */
#include "bench/action_watch.h"

#include "combat/health_ai.h"
#include "combat/item.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/shoot_ai.h"
#include "engine/scene/scene.h"
#include "fighter/grapple_activator_ai.h"
#include "fighter/ground_force_ai.h"
#include "fighter/rocket_move.h"
#include "fighter/spawn_rocket_ai.h"
#include "shared/names.h"
#include "support/test_game.h"

namespace tf::bench {
namespace {

/// A slot that changes this soon after a hand moved was changed by that hand.
constexpr int handFrames = 10;
/// The shortest time in the air after which touching down is a landing.
constexpr float landingAirTime = 0.45f;

} // namespace

// Rows stand in the order of Action, whose value is the index, so a new action needs its row at
// the same place and a higher actionKinds.
const ActionInfo& infoOf(Action action) {
    static const std::array<ActionInfo, actionKinds> infos{{
        {"jump", {"fighter/jump"}},
        {"landing", {"fighter/land"}},
        {"hook launch", {"fighter/grapple_swoosh"}},
        {"hook hit", {"fighter/grapple_hit", "fighter/grapple_fail"}},
        {"pick up", {"gear/pickup"}},
        {"switch by key", {"gear/switch"}},
        {"switch by wheel", {"gear/switch"}},
        {"empty gun", {"gear/empty"}},
        {"reload", {"reloads/"}},
        {"punch", {"fighter/punch"}},
        {"shot", {"shots/"}},
        {"hit", {"fighter/splat"}},
        {"death", {"fighter/death"}},
        {"pod descent", {"fighter/pod_engine"}},
        {"pod landing", {"fighter/pod_explosion"}},
    }};
    return infos.at(static_cast<std::size_t>(action));
}

void ActionWatch::look(int frame, Hand hand, bool jumpPressed) {
    if (!findFighter()) return;
    lookAtPod(frame);
    lookAtHands(frame, hand, jumpPressed);
    lookAtGun(frame);
    lookAtHook(frame);
    lookAtFoes(frame);
}

bool ActionWatch::findFighter() {
    if (fighter_) return true;
    fighter_ = game_.scene().find(objects::localPlayer);
    if (!fighter_) return false;
    inventory_ = fighter_->get<RefrenceKeeperAI>();
    balance_ = fighter_->get<GroundForceAI>();
    for (const auto& gun : game_.scene().all<ShootAI>())
        if (gun->refrenceKeeper == inventory_) gun_ = gun;
    slot_ = inventory_->activeSlot;
    return static_cast<bool>(gun_);
}

void ActionWatch::lookAtHands(int frame, Hand hand, bool jumpPressed) {
    if (hand != Hand::none) {
        lastHand_ = hand;
        handFrame_ = frame;
    }
    // A key at frame 100 claims a slot change up to frame 110. Until a hand has moved, handFrame_
    // is 0, and the check on lastHand_ keeps the first frames from counting as a wheel switch.
    if (inventory_->activeSlot != slot_ && frame - handFrame_ <= handFrames && lastHand_ != Hand::none)
        note(lastHand_ == Hand::key ? Action::switchByKey : Action::switchByWheel, frame);
    if (inventory_->activeSlot != slot_) {
        slot_ = inventory_->activeSlot;
        // Without taking over the new slot's count, going from 30 rounds to 8 would look like a
        // shot in lookAtGun.
        rounds_ = gun_->bulletsLeft.at(static_cast<std::size_t>(slot_));
    }
    if (inventory_->inventoryCount > std::exchange(items_, inventory_->inventoryCount))
        note(Action::pickUp, frame);

    const bool outOfPod = fighter_->get<SpawnRocketAI>()->spaceDepressed;
    if (jumpPressed && outOfPod && balance_->touchingObject) note(Action::jump, frame);
    if (!balance_->touchingGround) {
        airTime_ += TestGame::frameLength;
    } else if (std::exchange(airTime_, 0.0f) >= landingAirTime && outOfPod) {
        note(Action::landing, frame);
    }
}

void ActionWatch::lookAtGun(int frame) {
    const int rounds = gun_->bulletsLeft.at(static_cast<std::size_t>(slot_));
    // Only a falling count is a shot. Several rounds gone in one frame make one note, and a refill
    // just updates the memory.
    if (rounds < std::exchange(rounds_, rounds)) note(Action::shot, frame);
    if (gun_->reloading() && !std::exchange(reloading_, gun_->reloading())) note(Action::reload, frame);
    reloading_ = gun_->reloading();

    const bool pulled = gun_->lClick && !trigger_;
    // Remembered before the return below, so a button held since the pod ride is not a fresh pull
    // afterwards.
    trigger_ = gun_->lClick;
    if (!pulled || !fighter_->get<SpawnRocketAI>()->spaceDepressed) return;
    const Item& item = inventory_->activeItem();
    if (!inventory_->weaponHeld() && !item.heal) note(Action::punch, frame);
    if (inventory_->weaponHeld() && rounds <= 0 && item.magazineSize > 1 && !reloading_)
        note(Action::emptyGun, frame);
}

void ActionWatch::lookAtHook(int frame) {
    for (const auto& hook : game_.scene().all<GrappleActivatorAI>()) {
        if (hook->parent != fighter_) continue;
        // The flag tells whether this hook's hit was noted, so a hook gives one launch and at most
        // one hit.
        const auto [seen, isNew] = hooks_.try_emplace(&*hook, false);
        if (isNew) note(Action::hookLaunch, frame);
        if (hook->Collided && !std::exchange(seen->second, true)) note(Action::hookHit, frame);
    }
}

/// The fighter rides its pod until it touches down.
void ActionWatch::lookAtPod(int frame) {
    const bool landed = fighter_->get<SpawnRocketAI>()->spaceDepressed;
    const bool riding = std::ranges::any_of(game_.scene().all<RocketMove>(),
                                            [&](const auto& pod) { return pod->ragdoll == fighter_; });
    if (riding && !landed && !std::exchange(podSeen_, true)) note(Action::podDescent, frame);
    if (landed && podSeen_ && !std::exchange(podLanded_, true)) note(Action::podLanding, frame);
}

void ActionWatch::lookAtFoes(int frame) {
    const Ref<HealthAI> own = fighter_->get<HealthAI>();
    for (const auto& body : game_.scene().all<HealthAI>()) {
        // A body seen for the first time is only remembered, as there is no earlier health to
        // compare.
        const auto [entry, isNew] = foes_.try_emplace(&*body, Foe{body->health, body->dead()});
        Foe& was = entry->second;
        // Harm to a body other than the fighter's own is put down to the listener.
        const bool foe = body != own;
        if (!isNew && body->health < was.health && !was.dead) note(Action::hit, frame, foe);
        if (!isNew && body->dead() && !was.dead) note(Action::death, frame, foe);
        was = {body->health, body->dead()};
    }
}

} // namespace tf::bench
