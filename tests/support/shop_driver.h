#pragma once

#include "support/test_game.h"

#include <string>
#include <string_view>

// Works the menu's shop as a player does, on top of the interface driver.
namespace tf {

/// The card of the item of that name on the open page.
GameObject& cardOf(TestGame& game, std::string_view name);
/// Opens that tab of the open shop and lets its cards come in.
void openTab(TestGame& game, const std::string& tab);
/// Presses the card of that item and then the purchase dialog's button.
void buy(TestGame& game, std::string_view name);

} // namespace tf
