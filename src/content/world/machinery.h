#pragma once

#include "content/world/arena.h"

// The pieces of an arena that move. Each furnishes an object that already stands at its place.
namespace tf {

class GameObject;

/// Lets a collapsing world drop the piece, which warns before it goes.
void makeCollapsible(GameObject& piece);

void buildHangingPlatform(GameObject& hanger, const HangingPlatform& platform);
void buildSpinner(GameObject& axle, const Spinner& spinner);
void buildLedge(GameObject& piece, const Ledge& ledge);
void buildStalactite(GameObject& piece);
void buildCrate(GameObject& piece);
void buildWeaponSpawn(GameObject& point);

} // namespace tf
