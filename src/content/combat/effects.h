#pragma once

#include "engine/scene/template.h"

namespace tf {

class DamageDealer;

namespace effects {

/// What a shot knocks out of a fighter, and out of the ground.
Template bodyHit();
Template groundHit();
/// What trails a fist or a foot, and marks where it lands.
Template punchTrail();
Template hitMarker();
Template dust();
/// What guns without casings breathe out.
Template wisp();
Template smoke();

/// An explosion below the fighter's root, switched off.
GameObject& addDeathExplosion(GameObject& fighter);
/// The shimmer that tells a lying weapon from the scenery.
void addShimmer(GameObject& weapon);

} // namespace effects

/// Lets the object hurt fighters, with the usual sights and sounds.
DamageDealer& addDamageDealer(GameObject& object);
/// Makes an object with a collider hurt whoever touches it.
void addSpikes(GameObject& object, float damage);

} // namespace tf
