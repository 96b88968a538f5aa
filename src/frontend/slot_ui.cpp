/*
 * Fills and empties one inventory slot, keeping its item, its panel icon and the optional HUD icon
 * in step.
 */
#include "frontend/slot_ui.h"

#include "combat/item.h"
#include "engine/ui/image.h"

namespace tf {
namespace {

/// The strip stays quieter than the fight.
constexpr Color stripTint{0.5f, 0.5f, 0.5f, 1};

} // namespace

void SlotUI::AddItem(const Item& newItem) {
    // Only the address is kept, so the item must outlive its stay here.
    item = &newItem;
    icon->sprite = newItem.icon;
    icon->setEnabled(true);
    if (!HUDicon) return;
    HUDicon->sprite = newItem.icon;
    HUDicon->color = stripTint;
}

void SlotUI::ClearSlot() {
    item = nullptr;
    icon->sprite = {};
    icon->setEnabled(false);
    if (!HUDicon) return;
    HUDicon->sprite = {};
    // Hidden by colour, not disabled, so AddItem has to set the tint again.
    HUDicon->color = colors::clear;
}

} // namespace tf
