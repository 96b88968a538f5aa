/*
 * Rewrites the label every frame from the fighter's gun, and keeps it blank until a local fighter
 * with one is found.
 */
#include "frontend/ammo_count.h"

#include "combat/item.h"
#include "combat/refrence_keeper_ai.h"
#include "combat/shoot_ai.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "fighter/key_receivers.h"
#include "shared/names.h"

namespace tf {

void AmmoCount::lateUpdate(float) {
    if (!gun_)
        if (const auto body = scene().find(objects::localPlayer)) gun_ = KeyReceivers::of(*body).shoot;
    text->text = gun_ ? rounds() : "";
}

std::string AmmoCount::rounds() const {
    const auto& items = gun_->refrenceKeeper->weaponInventory;
    // The bounds test must come first, since indexing past the end is undefined. Single-round
    // magazines get no number.
    const bool runsOut = slot < items.size() && items[slot]->isWeapon() && items[slot]->magazineSize > 1;
    return runsOut ? std::to_string(gun_->bulletsLeft.at(slot)) : "";
}

} // namespace tf
