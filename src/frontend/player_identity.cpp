/*
 * Keeps the player's name and looks the same in the preferences, `SyncData`, the objects of the
 * scene and the party connection. The stored value and `SyncData` are written first, and whatever
 * is present in the scene is told afterwards. Objects that are absent are skipped, so the
 * functions work in scenes without a fighter, a name tag or a party.
 */
#include "frontend/player_identity.h"

#include "engine/game.h"
#include "engine/prefs/preferences.h"
#include "fighter/colour_setter_load.h"
#include "fighter/skin_apply.h"
#include "fighter/sync_name.h"
#include "frontend/shop_item.h"
#include "match/player_management.h"
#include "shared/names.h"
#include "shared/pref_keys.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

// True for an empty text as well as for one of spaces alone.
bool blank(std::string_view text) {
    return text.find_first_not_of(' ') == text.npos;
}

// The upper limit is exclusive, so the number runs from 10 to 99.
std::string inventName(Random& random) {
    constexpr int lowest = 10, limit = 100;
    return "Rookie " + std::to_string(random.range(lowest, limit));
}

template <class T>
Ref<T> componentOf(const Scene& scene, std::string_view objectName) {
    const Ref<GameObject> object = scene.find(objectName);
    // A missing object gives an empty `Ref`, as a missing component does, so callers need one test
    // for both.
    return object ? object->get<T>() : Ref<T>();
}

Ref<PlayerManagement> partyMember(Game& game) {
    return componentOf<PlayerManagement>(game.scene(), objects::localLobbyConnection);
}

void showLooksToParty(Game& game) {
    const auto& player = game.shared().get<SyncData>();
    const int skin = chosenSkin(game);
    if (const auto member = partyMember(game)) member->CmdUpdateColorAndName(player.name, player.color, skin);
}

void wearColor(Game& game, const ShopItem& color) {
    // Wearing a colour also marks it as owned, which covers a colour that came with a skin.
    game.prefs().setInt(ownedKey(color.shopItemType, color.itemID), 1);
    if (const auto painter = componentOf<ColourSetterLoad>(game.scene(), objects::demoFighter))
        painter->SetColor(color.foregroundColor);
    for (const Ref<SyncName>& tag : game.scene().all<SyncName>()) tag->UpdateColor();
}

void wearSkin(Game& game, const ShopItem& skin) {
    game.shared().get<SyncData>().skinID = skin.itemID;
    if (const auto outfit = componentOf<SkinApply>(game.scene(), objects::demoFighter)) {
        outfit->sprites = skin.sprites;
        outfit->UpdateSkin();
    }
    // This goes back through `wear()`, so the colour is stored as selected too. It ends there,
    // because `wearColor()` does not call `wear()`. The party is told twice: once for the colour,
    // then for the skin.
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
    // `UpdateName()` is passed no name, so the new one is put in place before the call.
    if (const auto tag = componentOf<SyncName>(game.scene(), objects::nameTag)) tag->UpdateName();
    if (const auto member = partyMember(game)) member->CmdUpdateColorAndNameN(std::string(name));
}

void wear(Game& game, const ShopItem& item) {
    game.prefs().setInt(selectedKey(item.shopItemType), item.itemID);
    // Whatever is not a Skin is worn as a colour, so only items of these two kinds may be passed.
    item.shopItemType == ShopItemType::Skin ? wearSkin(game, item) : wearColor(game, item);
    showLooksToParty(game);
}

} // namespace tf
