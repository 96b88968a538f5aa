#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace tf {

class Definition;

enum class ShopItemType { Skin = 1, Gamemode, Maps, Color };

/// The enumerator's name. It is part of preference keys, so it must never change.
std::string_view nameOf(ShopItemType type);

/// The preference keys of an item's ownership, and of the selection within its kind.
std::string ownedKey(ShopItemType type, int id);
std::string selectedKey(ShopItemType type);

struct ShopItem {
    /// On its card.
    std::string name;
    /// In the question that asks whether to buy it.
    std::string itemName;
    /// What the picture cannot say; may be empty.
    std::string description;
    ShopItemType shopItemType = ShopItemType::Skin;
    /// Within its kind: the skin's id, or the index of the map or mode.
    int itemID = 0;
    int cost = 0;
    Sprite sprite;
    Color backgroundColor{1, 1, 1, 1};
    /// Tints the picture. A Color item gives it to the fighter.
    Color foregroundColor{1, 1, 1, 1};
    /// A skin's head, torso, hips, upper arm, lower arm, hand, upper leg, lower leg, foot and jetpack.
    std::vector<Sprite> sprites;
    /// The Color item that a skin brings with it, if any.
    const ShopItem* applyOnSprite = nullptr;
};

/// All that the shop sells. Items stay where they are for as long as the catalogue lives.
class ShopCatalogue final {
public:
    /// Each file is a list of items. Throws DefinitionError.
    explicit ShopCatalogue(const std::vector<Definition>& files);
    ShopCatalogue(ShopCatalogue&&) = default;

    const ShopItem* find(ShopItemType type, int id) const;
    /// In the order of display.
    std::vector<const ShopItem*> all(ShopItemType type) const;

private:
    void add(const Definition& entry);
    void linkColor(ShopItem& item, const Definition& entry) const;

    std::vector<ShopItem> items_;
};

} // namespace tf
