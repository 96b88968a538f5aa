/*
 * Drives the shop by clicks at scene paths and finds a card by the text of its first child. After
 * its clicks, each action runs the game for a fixed time, so the next lookup meets a settled page.
 */
#include "support/shop_driver.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frontend/buy_item.h"
#include "support/ui_driver.h"

#include <stdexcept>

namespace tf {

GameObject& cardOf(TestGame& game, std::string_view name) {
    for (const Ref<BuyItem>& card : game.scene().all<BuyItem>())
        if (card->object().child(0).get<Text>()->text == name) return card->object();
    throw std::runtime_error("No card for " + std::string(name));
}

void openTab(TestGame& game, const std::string& tab) {
    click(game, "Shop/Box/Body/Tabs/" + tab);
    game.run(0.5f);
}

void buy(TestGame& game, std::string_view name) {
    click(game, cardOf(game, name));
    click(game, "Purchase(Clone)/Box/Body/Buy");
    game.run(1.1f);
}

} // namespace tf
