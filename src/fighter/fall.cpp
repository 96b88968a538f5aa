#include "fighter/fall.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "shared/names.h"
#include "world/fall_warning.h"

namespace tf {

void Fall::contactBegan(const Contact& contact) {
    switch (contact.layer) {
    case layers::bodyPart:
    case layers::relayBody:
    case layers::relayPlaceholder: return giveWay();
    case layers::projectile:
    case layers::pod: return letGo();
    default: return;
    }
}

/// The first step on it starts the warning; the piece goes when the warning ends, whoever else steps on.
void Fall::giveWay() {
    if (givingWay_) return;
    givingWay_ = true;
    if (const Ref<FallWarning> warning = object().get<FallWarning>()) warning->begin(FallWarning::lead);
    after(FallWarning::lead, [this] { letGo(); });
}

void Fall::letGo() {
    if (const Ref<FallWarning> warning = object().get<FallWarning>()) warning->dropped();
    object().get<RigidBody>()->setKinematic(false);
}

} // namespace tf
