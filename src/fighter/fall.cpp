#include "fighter/fall.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "shared/names.h"

namespace tf {

void Fall::contactBegan(const Contact& contact) {
    constexpr float warning = 1.0f;
    switch (contact.layer) {
    case layers::bodyPart:
    case layers::relayBody:
    case layers::relayPlaceholder: return after(warning, [this] { letGo(); });
    case layers::projectile:
    case layers::pod: return letGo();
    default: return;
    }
}

void Fall::letGo() {
    object().get<RigidBody>()->setKinematic(false);
}

} // namespace tf
