/*
 * Turns the driver's flags into key messages and carries them to the body's receivers. The send
 * methods pass changes to CmdSetKey, whose handler relayKey repeats them through RpcSetKey and
 * writes them to the receivers here. Both messages have knownKey as their check. A held flag is
 * compared with the last value sent, while a pressed flag is cleared by sending it.
 */
#include "fighter/key_control.h"

#include "combat/aim_shoot_ai.h"
#include "combat/death.h"
#include "shared/key_flags.h"

namespace tf {

void KeyControl::pressSlot(int slot) {
    bool* const flags[] = {&one, &two, &three, &four};
    *flags[glm::clamp(slot, 1, slotCount) - 1] = true;
}

void KeyControl::releaseHeldKeys() {
    a = d = s = lClick = rClick = false;
    // This sends the releases now instead of waiting for the next update. Pending presses of e, r
    // and the slots go out too, but a pending jump stays.
    sendPickUpAndWalk();
    sendWeaponKeys();
}

void KeyControl::letGo(const Death&) {
    a = s = d = false;
    receivers_.aimShoot->RClick = false;
}

void KeyControl::sendPickUpAndWalk() {
    sendPressed(keyFlags::pickUp, e);
    sendHeld(keyFlags::left, a, aLast);
    sendHeld(keyFlags::right, d, dLast);
    sendHeld(keyFlags::crouch, s, sLast);
}

void KeyControl::sendJump() {
    // This has to come before sendPressed, which clears space. Nothing resets spaceDone, so
    // firstJump goes out once per component.
    if (space && !std::exchange(spaceDone, true)) CmdSetKey(std::string(keyFlags::firstJump), true);
    sendPressed(keyFlags::jump, space);
}

void KeyControl::sendWeaponKeys() {
    sendPressed(keyFlags::reload, r);
    sendHeld(keyFlags::grapple, rClick, rClickLast);
    sendHeld(keyFlags::fire, lClick, lClickLast);
    sendPressed(keyFlags::slotOne, one);
    sendPressed(keyFlags::slotTwo, two);
    sendPressed(keyFlags::slotThree, three);
    sendPressed(keyFlags::slotFour, four);
}

bool KeyControl::knownKey(const std::string& key, const bool&) const {
    return keyFlags::known(key);
}

void KeyControl::relayKey(const std::string& key, bool state) {
    RpcSetKey(key, state);
    applyKey(key, state);
}

void KeyControl::sendHeld(std::string_view key, bool state, bool& last) {
    // A key held for 100 frames costs two messages, one when it goes down and one when it comes
    // up.
    if (std::exchange(last, state) != state) CmdSetKey(std::string(key), state);
}

void KeyControl::sendPressed(std::string_view key, bool& flag) {
    if (std::exchange(flag, false)) CmdSetKey(std::string(key), true);
}

} // namespace tf
