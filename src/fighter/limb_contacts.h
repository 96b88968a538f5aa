#pragma once

#include "engine/scene/game_object.h"

namespace tf {

/// What one part of a body touches. Each flag follows the last contact of its kind that began or ended.
struct LimbTouch {
    bool ground = false;
    /// Something on which a limb counts as supported.
    bool object = false;

    void note(const Contact& contact, bool touching);
};

/// What the parts of a body touch.
struct LimbContacts {
    LimbTouch hitBody, hitULRA, hitLLRA, hitULLA, hitLLLA, hitULRL, hitLLRL, hitULLL, hitLLLL;
    bool hitLowerBody = false;
    bool hitHead = false;

    bool anyOnGround() const;
    bool anyOnObject() const;

private:
    bool any(bool LimbTouch::*kind) const;
};

/// A component on a body's root that keeps what its parts touch, the root included.
class ContactKeeper : public Component, public LimbContacts {
private:
    void contactBegan(const Contact& contact) final { hitBody.note(contact, true); }
    void contactEnded(const Contact& contact) final { hitBody.note(contact, false); }
};

/// Reports the contacts of one part to the keeper on its body's root.
class PartTrigger : public Component {
public:
    Ref<ContactKeeper> local;

private:
    void contactBegan(const Contact& contact) final { note(contact, true); }
    void contactEnded(const Contact& contact) final { note(contact, false); }
    virtual void note(const Contact& contact, bool touching) = 0;
};

template <LimbTouch LimbContacts::*limb>
class LimbTrigger : public PartTrigger {
private:
    void note(const Contact& contact, bool touching) final { ((*local).*limb).note(contact, touching); }
};

// U and L are upper and lower, LR and LL a right and a left limb, A and L arm and leg.
class ULRATriggerAI final : public LimbTrigger<&LimbContacts::hitULRA> {};
class LLRATriggerAI final : public LimbTrigger<&LimbContacts::hitLLRA> {};
class ULLATriggerAI final : public LimbTrigger<&LimbContacts::hitULLA> {};
class LLLATriggerAI final : public LimbTrigger<&LimbContacts::hitLLLA> {};
class ULRLTriggerAI final : public LimbTrigger<&LimbContacts::hitULRL> {};
class LLRLTriggerAI final : public LimbTrigger<&LimbContacts::hitLLRL> {};
class ULLLTriggerAI final : public LimbTrigger<&LimbContacts::hitULLL> {};
class LLLLTriggerAI final : public LimbTrigger<&LimbContacts::hitLLLL> {};

class LowerBodyTrigger final : public PartTrigger {
private:
    void note(const Contact& contact, bool touching) override;
};

class HeadTrigger final : public PartTrigger {
private:
    void note(const Contact& contact, bool touching) override;
};

} // namespace tf
