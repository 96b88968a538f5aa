/*
 * Ends a running reload or heal before the item changes, then swaps the model, and for a weapon
 * also loads its values and fits the gun to the new model.
 */
#include "combat/switch_weapon_ai.h"

#include "combat/shoot_ai.h"
#include "combat/weapon_catalogue.h"

namespace tf {

void SwitchWeaponAI::Switch(int WeaponIndex) {
    constexpr float feltShareOfMass = 1.0f / 3.0f;
    const Item& item = shared<WeaponCatalogue>().item(WeaponIndex);
    shoot->interrupt();
    hold(item);
    if (!item.isWeapon()) return;
    shoot->equip(item);
    fitGun(item, feltShareOfMass);
}

} // namespace tf
