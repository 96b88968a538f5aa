/*
 * Looks skins up in the shop catalogue and puts their pictures on the body's parts. The same
 * lookup decides whether an id is known, for local choices and for looks sent by peers.
 */
#include "fighter/skin_apply.h"

#include "engine/game.h"
#include "engine/prefs/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/shop_item.h"
#include "shared/pref_keys.h"

namespace tf {

void SkinApply::UpdateSkin(int id) {
    if (const ShopItem* skin = shared<ShopCatalogue>().find(ShopItemType::Skin, id)) wear(skin->sprites);
}

bool SkinApply::known(const Component& asker, int id) {
    return asker.shared<ShopCatalogue>().find(ShopItemType::Skin, id) != nullptr;
}

bool honestLooks(const Component& asker, Color color, int skin) {
    return color.opaque() && SkinApply::known(asker, skin);
}

void SkinApply::wear(const std::vector<Sprite>& skin) {
    // The shorter list sets the limit: 5 pictures on 7 groups of parts change the first 5 groups.
    for (std::size_t i = 0; i < std::min(skin.size(), spriteRenderers.size()); ++i)
        for (const Ref<SpriteRenderer>& part : spriteRenderers[i]) part->sprite = skin[i];
}

int chosenSkin(Game& game) {
    const int id = game.prefs().getInt(prefKeys::selectedSkin, SkinApply::defaultSkin);
    // An unknown id is replaced in the result only; the stored one stays.
    return game.shared().get<ShopCatalogue>().find(ShopItemType::Skin, id) ? id : SkinApply::defaultSkin;
}

} // namespace tf
