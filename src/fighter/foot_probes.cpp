/*
 * Contact with the ground or a world weapon raises a foot's flag in PlayerMovementAI, and a ray
 * down that finds no ground within reach clears it.
 */
#include "fighter/foot_probes.h"

#include "engine/physics/physics.h"
#include "fighter/player_movement_ai.h"
#include "shared/names.h"

namespace tf {

void FootProbe::contactBegan(const Contact& contact) {
    if (contact.layer == layers::ground || contact.layer == layers::worldWeapon) standing() = true;
}

void FootProbe::physicsStep(float) {
    constexpr float reach = 5.0f;
    // The ray only ever clears the flag; nearing the ground without contact does not raise it.
    if (standing() && !physics().raycast(object().position(), axis::down, reach, layers::groundMask))
        standing() = false;
}

bool& CheckGroundLRAI::standing() const {
    return animator->groundHitL;
}

bool& CheckGroundRRAI::standing() const {
    return animator->groundHitR;
}

} // namespace tf
