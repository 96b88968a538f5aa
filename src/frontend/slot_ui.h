#pragma once

#include "engine/scene/component.h"

namespace tf {

class Image;
struct Item;

/// One inventory slot, as the inventory panel and the HUD's strip show it.
class SlotUI final : public Component {
public:
    Ref<Image> icon;
    /// May be empty.
    Ref<Image> HUDicon;
    const Item* item = nullptr;

    void AddItem(const Item& newItem);
    void ClearSlot();
};

} // namespace tf
