#pragma once

#include "engine/scene/template.h"

namespace tf {

/// The hook of this peer's own player, or the replay of another's.
Template relayHookTemplate(bool onLocal);
/// The pod around this peer's own ragdoll, and the one around a placeholder.
Template ownPodTemplate();
Template remotePodTemplate();
Template looseMagazineTemplate();

/// Makes the object a world weapon that a relay player can take.
void buildPickup(GameObject& root);
Template pickupTemplate();

Template relayGhostTemplate();
/// The rotation holders of a relay object and of an AI relay object.
Template rotationHolderTemplate();
Template rotationHolderAITemplate();

} // namespace tf
