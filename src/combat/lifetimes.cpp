/*
 * Destroys objects after a touch: one kind a moment after any contact, the other without delay
 * when the thing touched bears one of three names.
 */
#include "combat/lifetimes.h"

#include "engine/physics/contact.h"
#include "shared/names.h"

namespace tf {

void DestroyOnCollide::contactBegan(const Contact& contact) {
    constexpr float afterFighter = 0.5f, afterAnythingElse = 0.2f;
    object().destroy(contact.layer == layers::bodyPart ? afterFighter : afterAnythingElse);
}

void KillBottom::contactBegan(const Contact& contact) {
    const std::string& name = contact.other->name();
    if (kill && (name == "Killer" || name == "KillerPart" || name == "KillPlayers")) object().destroy();
}

} // namespace tf
