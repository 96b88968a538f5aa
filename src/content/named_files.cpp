/*
 * Goes through the shared catalogues of weapons, shop items, biomes and arenas and asks the art
 * and audio services for what they name. The catalogues must therefore be filled before
 * checkNamedFiles is called. The pictures and sounds pass through two small helpers, which skip
 * entries that name nothing.
 */
#include "content/named_files.h"

#include "combat/weapon_catalogue.h"
#include "content/menu/arena_card.h"
#include "engine/audio/audio.h"
#include "engine/game.h"
#include "engine/render/art.h"
#include "frontend/shop_item.h"
#include "world/arena_catalogue.h"
#include "world/biome.h"

namespace tf {
namespace {

void checkPicture(Game& game, const Sprite& sprite) {
    // The returned picture is not used; the call is made for the loading alone.
    if (sprite) game.art().picture(sprite);
}

void checkSound(Game& game, const AudioClip& clip) {
    if (clip) game.audio().check(clip);
}

void checkItems(Game& game) {
    for (const WeaponList& entry : game.shared().get<WeaponCatalogue>().entries()) {
        const Item& item = entry.WeaponItem;
        checkPicture(game, item.icon);
        checkSound(game, item.shot);
        checkSound(game, item.reload);
    }
}

void checkShop(Game& game) {
    const auto& shop = game.shared().get<ShopCatalogue>();
    // The types are listed by hand, so a new ShopItemType is checked only once it is added here.
    for (const ShopItemType type :
         {ShopItemType::Skin, ShopItemType::Gamemode, ShopItemType::Maps, ShopItemType::Color}) {
        for (const ShopItem* item : shop.all(type)) {
            checkPicture(game, item->sprite);
            for (const Sprite& part : item->sprites) checkPicture(game, part);
        }
    }
}

void checkWorld(Game& game) {
    for (const Biome& biome : game.shared().get<BiomeCatalogue>().biomes)
        checkPicture(game, biome.background);
    const auto levels = static_cast<int>(game.shared().get<ArenaCatalogue>().levels.size());
    // An arena's picture is found by its index and not through a field of the level, so each level
    // in the catalogue needs one.
    for (int index = 0; index < levels; ++index) checkPicture(game, arenaPicture(index));
}

} // namespace

void checkNamedFiles(Game& game) {
    checkItems(game);
    checkShop(game);
    checkWorld(game);
}

} // namespace tf
