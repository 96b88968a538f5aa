/*
 * Buys through the shop's own cards and reads the outcome back from the preference file without a
 * game, so that what a game shows can be compared with what is stored. shopAtRandom() joins the
 * pieces: it writes a fortune, runs one game to its end, lets a second one buy, and reads the file
 * once that game is gone. Ownership is the presence of an item's key, both in stored values and in
 * a game's live preferences.
 */
#include "bench/shopping.h"

#include "engine/prefs/preference_format.h"
#include "engine/services/definition.h"
#include "engine/services/files.h"
#include "engine/ui/text.h"
#include "frontend/buy_item.h"
#include "frontend/counters.h"
#include "frontend/display_store_items.h"
#include "shared/pref_keys.h"
#include "support/test_game.h"

namespace tf::bench {
namespace {

// Positions within the shop card's layout: its fourth child holds, as first child, the text that
// buy() reads. Reordering the card breaks that check.
constexpr int priceChild = 3;
constexpr int amountChild = 0;

std::filesystem::path preferenceFile(const std::filesystem::path& folder) {
    return folder / "preferences.json";
}

} // namespace

Wares waresOf(const ShopCatalogue& catalogue) {
    Wares wares;
    for (const ShopItemType type : {ShopItemType::Skin, ShopItemType::Maps, ShopItemType::Gamemode})
        for (const ShopItem* item : catalogue.all(type))
            if (item->cost > 0) wares.push_back(item);
    return wares;
}

Wares allWares() {
    // Static because the returned wares are pointers obtained from this catalogue, which has to
    // outlive them.
    static const ShopCatalogue catalogue(Definition::loadFolder(TestGame::isolated().assetFolder + "/Shop"));
    return waresOf(catalogue);
}

bool buy(TestGame& game, const ShopItem& item) {
    const DisplayStoreItems& page = *game.scene().first<DisplayStoreItems>();
    GameObject& card = game.scene().instantiate(page.card, *page.content);
    card.get<BuyItem>()->display(item, page.internalSize);
    card.get<BuyItem>()->Confirmed();
    return card.child(priceChild).child(amountChild).get<Text>()->text == "Owned!";
}

std::optional<Preferences::Values> storedIn(const std::filesystem::path& folder) {
    const auto contents = decodePreferences(readFile(preferenceFile(folder)).value_or(""));
    // An undecodable file gives nothing rather than an empty set, so callers can tell it from a
    // file without entries.
    return contents ? std::optional(contents->values) : std::nullopt;
}

bool owns(const Preferences::Values& stored, const ShopItem& item) {
    return stored.contains(ownedKey(item.shopItemType, item.itemID));
}

int countersIn(const Preferences::Values& stored) {
    const auto entry = stored.find(prefKeys::counters);
    // A missing balance counts as 0; one stored as another type than int makes std::get throw.
    return entry == stored.end() ? 0 : std::get<int>(entry->second);
}

GameSetup setupOn(const std::filesystem::path& folder, std::uint64_t seed,
                  std::function<std::time_t()> calendar) {
    GameSetup setup = TestGame::isolated(seed);
    setup.dataFolder = folder;
    if (calendar) setup.calendar = std::move(calendar);
    return setup;
}

TestGame startOn(const std::filesystem::path& folder, std::uint64_t seed) {
    return TestGame(TestGame::Content::tumblefire, setupOn(folder, seed));
}

std::string walletOf(TestGame& game) {
    return game.scene().first<CreditsDisplay>()->text->text;
}

void giveFortune(const std::filesystem::path& folder) {
    // Replaces the whole file with this single entry, so earlier purchases are gone as well.
    replaceFile(preferenceFile(folder), encodePreferences({{std::string(prefKeys::counters), fortune}}));
}

Preferences::Values shopAtRandom(const std::filesystem::path& folder, const Wares& wares, Random& random,
                                 int oneIn) {
    giveFortune(folder);
    // This game is a temporary that ends with the statement, before the next one opens the folder.
    startOn(folder).step(2);
    {
        TestGame game = startOn(folder);
        game.step(2);
        for (const ShopItem* item : wares)
            if (random.oneIn(oneIn)) buy(game, *item);
        game.step(settlingFrames);
    }
    // Read after the block has destroyed the game, so anything it writes on closing is included.
    // Throws if the file cannot be read.
    return storedIn(folder).value();
}

int lostFrom(const Preferences::Values& before, const Preferences& after, const Wares& wares) {
    // A differing balance counts once, whatever the amount: a changed balance and two missing
    // items make 3. Items that only `after` has are not counted.
    int lost = after.getInt(prefKeys::counters) != countersIn(before);
    for (const ShopItem* item : wares)
        lost += owns(before, *item) && !after.has(ownedKey(item->shopItemType, item->itemID));
    return lost;
}

} // namespace tf::bench
