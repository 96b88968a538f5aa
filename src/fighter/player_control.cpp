/*
 * Fills the key flags from keyboard and wheel and sends them on in each update. PlayerControl
 * reads the input itself, whereas BaseControl sends whatever flags it finds set. Both act only
 * with authority, and most keys wait until the rocket's spaceDepressed is set.
 */
#include "fighter/player_control.h"

#include "combat/refrence_keeper_ai.h"
#include "engine/input/input.h"
#include "fighter/spawn_rocket_ai.h"
#include "frontend/update_ui.h"
#include "shared/key_flags.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

constexpr int firstSlot = 1;
constexpr int lastSlot = slotCount;

void follow(const Input& input, Key key, bool& flag) {
    // The flag changes only when the key does, so one cleared by releaseHeldKeys or letGo stays
    // off until the key is pressed again, even if it is still down.
    if (input.pressed(key) || input.released(key)) flag = input.held(key);
}

} // namespace

void PlayerControl::update(float) {
    if (receivers().refrenceKeeper->weaponInventory.empty()) e = true;
    if (!hasAuthority()) return;

    if (receivers().spawnRocket->spaceDepressed) {
        readKeys();
        readWheel();
    }
    // Space is read even before spaceDepressed is set, but needs ready.
    if (input().pressed(shared<SyncData>().space) && receivers().spawnRocket->ready) space = true;

    sendPickUpAndWalk();
    sendJump();
    sendWeaponKeys();
    if (std::exchange(i, false)) receivers().refrenceKeeper->updateUI->OpenClose();
}

void PlayerControl::readKeys() {
    const Input& keys = input();
    const SyncData& bound = shared<SyncData>();
    follow(keys, bound.a, a);
    follow(keys, bound.s, s);
    follow(keys, bound.d, d);
    e |= keys.pressed(bound.f);
    r |= keys.pressed(bound.r);
    i |= keys.pressed(bound.i);
    for (int slot = firstSlot; slot <= lastSlot; ++slot) {
        if (!keys.pressed(Key{static_cast<int>(Key::Digit1) + slot - firstSlot})) continue;
        // This keeps the wheel's position in step, so the next turn starts from the slot chosen by
        // number.
        scroll = static_cast<float>(slot);
        pressSlot(slot);
    }
}

void PlayerControl::readWheel() {
    if (input().wheel() == 0.0f) return;
    scroll = glm::clamp<float>(scroll - input().wheel(), firstSlot, lastSlot);
    // Fractions add up before the slot changes: from 2, a wheel step of -0.5 gives 2.5 and still
    // slot 2, the next gives 3.
    const int slot = static_cast<int>(scroll);
    const bool atEnd = slot == firstSlot || slot == lastSlot;
    // At either end, turning the wheel further presses the slot only once.
    if (!atEnd || !oneDone) pressSlot(slot);
    oneDone = atEnd;
}

void BaseControl::update(float) {
    if (!hasAuthority() || !receivers().spawnRocket->spaceDepressed) return;
    sendPickUpAndWalk();
    sendWeaponKeys();
    sendJump();
}

} // namespace tf
