/*
 * Finds the components of a body that act on keys and routes each named key to one field of one
 * component. The references are looked up once by of, and write follows them from then on.
 * KeyControl and LoadingControl both end here, so a networked fighter and the demo fighter move by
 * the same fields.
 */
#include "fighter/key_receivers.h"

#include "combat/aim_shoot_ai.h"
#include "combat/item_check.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/shoot_ai.h"
#include "fighter/player_movement_ai.h"
#include "fighter/spawn_rocket_ai.h"
#include "shared/key_flags.h"

namespace tf {
namespace {

// Gives null when the body has no such component, and the first one found when it has several.
template <class T>
Ref<T> firstBelow(const GameObject& body) {
    const std::vector<Ref<T>> all = body.allBelow<T>();
    return all.empty() ? nullptr : all.front();
}

} // namespace

KeyReceivers KeyReceivers::of(const GameObject& body) {
    // The order must match the members of KeyReceivers.
    return {firstBelow<PlayerMovementAI>(body), firstBelow<AimShootAI>(body),
            firstBelow<ShootAI>(body),          firstBelow<ItemCheck>(body),
            firstBelow<RefrenceKeeperAI>(body), firstBelow<SpawnRocketAI>(body)};
}

void KeyReceivers::write(std::string_view key, bool state) const {
    if (key == keyFlags::left) movement->a = state;
    if (key == keyFlags::right) movement->d = state;
    if (key == keyFlags::crouch) movement->s = state;
    if (key == keyFlags::jump) movement->space = state;
    // The first jump reaches two components, since KeyControl sends firstJump and then jump for
    // the same press.
    if (key == keyFlags::firstJump) spawnRocket->AISpace = state;
    if (key == keyFlags::pickUp) itemCheck->e = state;
    if (key == keyFlags::reload) shoot->r = state;
    if (key == keyFlags::fire) shoot->lClick = state;
    if (key == keyFlags::grapple) aimShoot->RClick = state;
    if (key == keyFlags::slotOne) refrenceKeeper->one = state;
    if (key == keyFlags::slotTwo) refrenceKeeper->two = state;
    if (key == keyFlags::slotThree) refrenceKeeper->three = state;
    if (key == keyFlags::slotFour) refrenceKeeper->four = state;
}

} // namespace tf
