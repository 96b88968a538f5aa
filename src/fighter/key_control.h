#pragma once

#include "engine/net/network_behaviour.h"
#include "fighter/key_receivers.h"

namespace tf {

struct Death;

/// Carries what a body's driver wants to every copy of that body, so that all peers simulate the same moves.
/// The driver writes the flags; they mean nothing on the other peers.
class KeyControl : public NetworkBehaviour {
public:
    // Held.
    bool a = false;
    bool d = false;
    bool s = false;
    bool lClick = false;
    bool rClick = false;
    // Pressed; cleared when sent.
    bool space = false;
    bool e = false;
    bool r = false;
    bool one = false;
    bool two = false;
    bool three = false;
    bool four = false;

    /// Rule for both: the name of a key flag.
    Command<std::string, bool> CmdSetKey{this, "CmdSetKey", &KeyControl::relayKey, &KeyControl::knownKey};
    Rpc<std::string, bool> RpcSetKey{this, "RpcSetKey", &KeyControl::applyKey, &KeyControl::knownKey};

    /// Sets the flag of a weapon slot, 1 to 4.
    void pressSlot(int slot);
    /// Lets go of everything at once, for a driver who is about to look away.
    void releaseHeldKeys();
    /// A dead fighter's driver lets go of walking, crouching and the hook.
    void letGo(const Death& death);

protected:
    const KeyReceivers& receivers() const { return receivers_; }
    void sendPickUpAndWalk();
    void sendJump();
    void sendWeaponKeys();

private:
    void awake() override { receivers_ = KeyReceivers::of(object()); }
    bool knownKey(const std::string& key, const bool&) const;
    void relayKey(const std::string& key, bool state);
    void applyKey(const std::string& key, bool state) { receivers_.write(key, state); }
    void sendHeld(std::string_view key, bool state, bool& last);
    void sendPressed(std::string_view key, bool& flag);

    KeyReceivers receivers_;
    bool aLast = false;
    bool dLast = false;
    bool sLast = false;
    bool lClickLast = false;
    bool rClickLast = false;
    bool spaceDone = false;
};

} // namespace tf
