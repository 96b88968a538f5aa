#pragma once

#include "engine/core/random.h"
#include "engine/prefs/preferences.h"
#include "frontend/shop_item.h"
#include "support/test_game.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tf::bench {

using Wares = std::vector<const ShopItem*>;

/// More than the whole shop costs.
inline constexpr int fortune = 100'000;

/// No colours, since those also come as gifts, and nothing free, which every card shows as owned.
Wares waresOf(const ShopCatalogue& catalogue);
/// Everything that can be bought with counters in the game's own shop.
Wares allWares();

/// Buys through a card of the shop's page, as a press on the dialog's button would, and tells whether the
/// card then shows the item as owned.
bool buy(TestGame& game, const ShopItem& item);

/// What the folder's preference file holds, read without a game; nothing when it cannot be read.
std::optional<Preferences::Values> storedIn(const std::filesystem::path& folder);
/// Whether those preferences own the item.
bool owns(const Preferences::Values& stored, const ShopItem& item);
int countersIn(const Preferences::Values& stored);

/// Writes a preference file that has counters to spend.
void giveFortune(const std::filesystem::path& folder);

/// For a game that keeps its data in the folder; its calendar, when given, is read at every look.
GameSetup setupOn(const std::filesystem::path& folder, std::uint64_t seed = 1,
                  std::function<std::time_t()> calendar = {});
TestGame startOn(const std::filesystem::path& folder, std::uint64_t seed = 1);
/// The balance that its wallet shows.
std::string walletOf(TestGame& game);

/// Frames in which a purchase or a change of the store reaches the disk.
inline constexpr int settlingFrames = 180;
/// Gives the folder a fortune, lets a first game collect the day's reward (which is no loss later), and lets
/// a second buy each item with a chance of one in `oneIn`. Returns what the folder then holds.
Preferences::Values shopAtRandom(const std::filesystem::path& folder, const Wares& wares, Random& random,
                                 int oneIn);
/// The balance, if it differs, and the purchases of `before` that `after` no longer holds.
int lostFrom(const Preferences::Values& before, const Preferences& after, const Wares& wares);

} // namespace tf::bench
