/*
 * Sorts contacts by layer into the flags of LimbContacts and answers whether any part is on the
 * ground or on a support. The triggers on the parts write to the keeper on the root, which notes
 * the root's own contacts in hitBody.
 */
#include "fighter/limb_contacts.h"

#include "engine/physics/contact.h"
#include "shared/names.h"

namespace tf {
namespace {

bool withGround(const Contact& contact) {
    return contact.layer == layers::ground || contact.layer == layers::worldWeapon;
}

} // namespace

void LimbTouch::note(const Contact& contact, bool touching) {
    if (withGround(contact)) ground = touching;
    if (contact.layer == layers::support) object = touching;
}

bool LimbContacts::anyOnGround() const {
    // The head's flag is also set by a support, so a head resting on one counts as on the ground
    // here but not in anyOnObject.
    return any(&LimbTouch::ground) || hitLowerBody || hitHead;
}

bool LimbContacts::anyOnObject() const {
    return any(&LimbTouch::object);
}

bool LimbContacts::any(bool LimbTouch::*kind) const {
    for (const LimbTouch& part :
         {hitBody, hitULRA, hitLLRA, hitULLA, hitLLLA, hitULRL, hitLLRL, hitULLL, hitLLLL})
        if (part.*kind) return true;
    return false;
}

void LowerBodyTrigger::note(const Contact& contact, bool touching) {
    if (withGround(contact)) local->hitLowerBody = touching;
}

void HeadTrigger::note(const Contact& contact, bool touching) {
    if (contact.layer == layers::ground || contact.layer == layers::support) local->hitHead = touching;
}

} // namespace tf
