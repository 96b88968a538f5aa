/*
 * Reads the shop's items from definition files into one vector and answers lookups with pointers
 * into it. Building takes three passes: gather the entries, add an item for each, then link skins
 * to their colours. The type's name is used both to read an entry and to form preference keys.
 */
#include "frontend/shop_item.h"

#include "engine/services/definition.h"
#include "shared/pref_keys.h"

#include <algorithm>
#include <array>

namespace tf {
namespace {

constexpr Bounds ids{0, 998};
constexpr Bounds costs{0, 1'000'000};
// The order fixes the index of each part in `ShopItem::sprites`, so it must match the order given
// there.
constexpr std::array skinParts{"head", "torso",     "hips",      "upper_arm", "lower_arm",
                               "hand", "upper_leg", "lower_leg", "foot",      "jetpack"};

ShopItemType readType(const Definition& field) {
    const auto choice = [](ShopItemType type) { return std::pair(nameOf(type), type); };
    return field.oneOf({choice(ShopItemType::Skin), choice(ShopItemType::Gamemode),
                        choice(ShopItemType::Maps), choice(ShopItemType::Color)});
}

std::vector<Sprite> skinIn(const std::string& folder) {
    std::vector<Sprite> sprites;
    // A folder "a" gives "a/head", "a/torso" and so on to "a/jetpack".
    for (const char* part : skinParts) sprites.emplace_back(folder + '/' + part);
    return sprites;
}

ShopItem readItem(const Definition& entry) {
    ShopItem item;
    item.name = entry.get<std::string>("name");
    // Falls back on the card's name, which therefore has to be read first.
    item.itemName = entry.get("itemName", item.name);
    item.description = entry.get("description", item.description);
    item.shopItemType = readType(entry["shopItemType"]);
    item.itemID = entry.get("itemID", ids);
    item.cost = entry.get("cost", costs);
    item.sprite = Sprite(entry.get<std::string>("sprite"));
    item.backgroundColor = entry.get<Color>("backgroundColor");
    item.foregroundColor = entry.get("foregroundColor", item.foregroundColor);
    if (item.shopItemType == ShopItemType::Skin) item.sprites = skinIn(entry.get<std::string>("sprites"));
    return item;
}

} // namespace

std::string_view nameOf(ShopItemType type) {
    switch (type) {
    case ShopItemType::Skin: return "Skin";
    case ShopItemType::Gamemode: return "Gamemode";
    case ShopItemType::Maps: return "Maps";
    case ShopItemType::Color: return "Color";
    }
    return {};
}

std::string ownedKey(ShopItemType type, int id) {
    return prefKeys::owned(nameOf(type), id);
}

std::string selectedKey(ShopItemType type) {
    return prefKeys::selected(nameOf(type));
}

ShopCatalogue::ShopCatalogue(const std::vector<Definition>& files) {
    std::vector<Definition> entries;
    for (const Definition& file : files) std::ranges::copy(file.list(), std::back_inserter(entries));
    for (const Definition& entry : entries) add(entry);
    // Linking waits until all items are in. Growing the vector can move them, which would leave
    // earlier pointers dangling, and a skin may name a colour that is listed after it or in
    // another file. `add()` appends one item per entry, so the same index fits both lists.
    for (std::size_t index = 0; index < entries.size(); ++index) linkColor(items_[index], entries[index]);
}

// The pointer leads into `items_`. It outlives a move of the catalogue, which hands over the
// vector's storage, but would not outlive adding items.
const ShopItem* ShopCatalogue::find(ShopItemType type, int id) const {
    const auto match = std::ranges::find_if(
        items_, [&](const ShopItem& item) { return item.shopItemType == type && item.itemID == id; });
    return match == items_.end() ? nullptr : &*match;
}

// Keeps the order of the files and of the entries within them.
std::vector<const ShopItem*> ShopCatalogue::all(ShopItemType type) const {
    std::vector<const ShopItem*> items;
    for (const ShopItem& item : items_) {
        if (item.shopItemType == type) items.push_back(&item);
    }
    return items;
}

void ShopCatalogue::add(const Definition& entry) {
    ShopItem item = readItem(entry);
    // An id need only be unique within its type: a Skin 3 and a Color 3 can both exist.
    if (find(item.shopItemType, item.itemID)) entry["itemID"].refuse("is taken by another item of its kind");
    items_.push_back(std::move(item));
}

void ShopCatalogue::linkColor(ShopItem& item, const Definition& entry) const {
    if (!entry.has("applyOnSprite")) return;
    const Definition colorId = entry["applyOnSprite"];
    // Searches Color items alone, so a skin's link never leads to another skin.
    item.applyOnSprite = find(ShopItemType::Color, colorId.as<int>());
    if (!item.applyOnSprite) colorId.refuse("is the id of no Color item");
}

} // namespace tf
