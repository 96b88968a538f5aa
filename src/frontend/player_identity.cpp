#include "frontend/player_identity.h"

#include "engine/game.h"
#include "engine/prefs/preferences.h"
#include "frontend/shop_item.h"
#include "shared/names.h"
#include "shared/pref_keys.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

bool blank(std::string_view text) {
    return text.find_first_not_of(' ') == text.npos;
}

std::string inventName(Random& random) {
    constexpr int lowest = 10, limit = 100;
    return "Rookie " + std::to_string(random.range(lowest, limit));
}

template <class T>
Ref<T> componentOf(const Scene& scene, std::string_view objectName) {
    const Ref<GameObject> object = scene.find(objectName);
    return object ? object->get<T>() : Ref<T>();
}

void wearColor(Game& game, const ShopItem& color) {
    game.prefs().setInt(ownedKey(color.shopItemType, color.itemID), 1);
    //COLOR
}

void wearSkin(Game& game, const ShopItem& skin) {
    game.shared().get<SyncData>().skinID = skin.itemID;
    //SKIN
    if (skin.applyOnSprite) wear(game, *skin.applyOnSprite);
}

} // namespace

void restorePlayerName(Game& game) {
    Preferences& prefs = game.prefs();
    if (blank(prefs.getString(prefKeys::name))) prefs.setString(prefKeys::name, inventName(game.random()));
    game.shared().get<SyncData>().name = prefs.getString(prefKeys::name);
}

void renamePlayer(Game& game, std::string_view name) {
    if (blank(name)) return;
    game.shared().get<SyncData>().name = name;
    game.prefs().setString(prefKeys::name, name);
    game.prefs().save();
    //NAME
}

void wear(Game& game, const ShopItem& item) {
    game.prefs().setInt(selectedKey(item.shopItemType), item.itemID);
    item.shopItemType == ShopItemType::Skin ? wearSkin(game, item) : wearColor(game, item);
    //PARTY
}

} // namespace tf
