/*
 * Fills the shop's content area with the cards of one tab. `Switch` stores the tab, triggers the
 * animation and marks the tab buttons at once, but the cards are exchanged only after
 * `switchDelay`. `SwitchToLastShop` calls the same method at the start, so the remembered tab
 * opens by the path that a press takes.
 */
#include "frontend/display_store_items.h"

#include "engine/anim/animator.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "frontend/buy_item.h"
#include "frontend/move_text_with_click.h"
#include "frontend/stored_settings.h"

#include <limits>

namespace tf {
namespace {

constexpr std::string_view lastShopKey = "lastShop";
constexpr Color closedTabTint{0.5f, 0.5f, 0.5f, 1};

} // namespace

void DisplayStoreItems::Switch() {
    prefs().setInt(lastShopKey, id);
    content->get<Animator>()->setTrigger("Switch");
    // Here `id` is compared with positions in `buttons`, so each tab's `id` must equal its own
    // index there.
    for (int tab = 0; tab < std::ssize(buttons); ++tab) showTab(tab, tab == id);
    after(switchDelay, [this] { ChangeContent(); });
}

void DisplayStoreItems::showTab(int index, bool open) {
    buttonImages[index]->color = open ? colors::white : closedTabTint;
    // The open tab cannot be pressed again, which would only rebuild the same cards.
    buttons[index]->interactable = !open;
    MoveTextWithClick& label = *moveTextWithClicks[index];
    label.disabled = open;
    open ? label.Disable() : label.Enable();
}

void DisplayStoreItems::ChangeContent() {
    for (GameObject* old : content->children()) {
        old->setActive(false);
        old->destroy();
    }
    content->get<GridLayout>()->cellSize = itemSize;
    // `lowest` is the most negative finite float; `min` would be a tiny positive number.
    content->nearest<ScrollView>()->scrollBy(std::numeric_limits<float>::lowest());
    for (const ShopItem* item : items)
        scene().instantiate(card, *content).get<BuyItem>()->display(*item, internalSize);
}

void SwitchToLastShop::start() {
    // The upper bound follows the number of buttons: with four tabs it is 3, the last valid index.
    const StoredNumber lastShop{lastShopKey, 0, static_cast<int>(buttons.size()) - 1, 0};
    buttons[lastShop.read(prefs())]->Switch();
}

} // namespace tf
