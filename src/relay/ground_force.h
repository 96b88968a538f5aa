#pragma once

#include "fighter/balance.h"
#include "relay/identity.h"

namespace tf {

class SyncMoveState;

/// The balance of this peer's own ragdoll. In the air it lets the limbs go slack, and says so to the others.
class groundForce final : public Balance {
public:
    /// Empty until the relay object has started.
    Ref<SyncMoveState> syncMoveState;

    /// Switches the springs of legs, spine and neck.
    void stiffen(bool on) const;

private:
    void start() override;
    void physicsStep(float dt) override;

    Parts playerParts;
};

/// A limb trigger that finds this peer's own ragdoll by itself.
template <LimbTouch LimbContacts::*limb>
class OwnLimbTrigger : public LimbTrigger<limb> {
private:
    void start() final { this->local = this->object().template nearest<groundForce>(); }
};

class groundForceTriggerULRA final : public OwnLimbTrigger<&LimbContacts::hitULRA> {};
class groundForceTriggerLLRA final : public OwnLimbTrigger<&LimbContacts::hitLLRA> {};
class groundForceTriggerULLA final : public OwnLimbTrigger<&LimbContacts::hitULLA> {};
class groundForceTriggerLLLA final : public OwnLimbTrigger<&LimbContacts::hitLLLA> {};
class groundForceTriggerULRL final : public OwnLimbTrigger<&LimbContacts::hitULRL> {};
class groundForceTriggerLLRL final : public OwnLimbTrigger<&LimbContacts::hitLLRL> {};
class groundForceTriggerULLL final : public OwnLimbTrigger<&LimbContacts::hitULLL> {};
class groundForceTriggerLLLL final : public OwnLimbTrigger<&LimbContacts::hitLLLL> {};

// These are told their balance by the template.
class groundForceTriggerULRAAI final : public LimbTrigger<&LimbContacts::hitULRA> {};
class groundForceTriggerLLRAAI final : public LimbTrigger<&LimbContacts::hitLLRA> {};
class groundForceTriggerULLAAI final : public LimbTrigger<&LimbContacts::hitULLA> {};
class groundForceTriggerLLLAAI final : public LimbTrigger<&LimbContacts::hitLLLA> {};
class groundForceTriggerULRLAI final : public LimbTrigger<&LimbContacts::hitULRL> {};
class groundForceTriggerLLRLAI final : public LimbTrigger<&LimbContacts::hitLLRL> {};
class groundForceTriggerULLLAI final : public LimbTrigger<&LimbContacts::hitULLL> {};
class groundForceTriggerLLLLAI final : public LimbTrigger<&LimbContacts::hitLLLL> {};

} // namespace tf
