/*
 * Takes a shop card from display to purchase. `display` ties the card to its item, and `Buy` then
 * selects an owned item or opens a dialog whose action button leads to `Confirmed`. The card keeps
 * neither ownership nor balance but reads both from the preferences whenever it needs them. The
 * alpha of the card's own image tells a selected item from one that is merely owned.
 */
#include "frontend/buy_item.h"

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frontend/counters.h"
#include "frontend/panels.h"
#include "frontend/player_identity.h"
#include "frontend/shop_item.h"
#include "match/set_maps_and_gamemodes.h"
#include "shared/names.h"
#include "shared/pref_keys.h"

#include <cctype>

namespace tf {
namespace {

// These are child positions counted from 0, so they must follow the order of the children in the
// card, in its price and in the dialog's body. A child moved there without a change here would
// send text or colour to the wrong object.
enum CardChild { nameChild, backgroundChild, pictureChild, priceChild, descriptionChild };
enum PriceChild { amountChild, coinChild };
enum DialogChild { actionChild, closeChild, messageChild };

constexpr float ownedAlpha = 0.2f;
constexpr float selectedAlpha = 0.7f;
constexpr Color ownedTint{0, 1, 0, ownedAlpha};
constexpr float ownedLabelWidth = 170;

bool wearable(const ShopItem& item) {
    return item.shopItemType == ShopItemType::Skin || item.shopItemType == ShopItemType::Color;
}

} // namespace

void BuyItem::display(const ShopItem& shown, Vec2 pictureSize) {
    // `owned`, `affordable` and `start` dereference this pointer without a test, so a card has to
    // be displayed before they run.
    item = &shown;
    const GameObject& card = object();
    card.child(nameChild).get<Text>()->text = item->name;
    card.child(backgroundChild).get<Image>()->color = item->backgroundColor;
    card.child(pictureChild).get<Image>()->color = item->foregroundColor;
    card.child(pictureChild).get<Image>()->sprite = item->sprite;
    card.child(pictureChild).get<RectTransform>()->size = pictureSize;
    card.child(priceChild).child(amountChild).get<Text>()->text = std::to_string(item->cost);
    card.child(descriptionChild).get<Text>()->text = item->description;
    if (owned()) showOwned();
}

void BuyItem::showStored() {
    if (owned()) showOwned();
}

/// Only marks the card. Putting a skin on again would replace a colour that was chosen after it.
void BuyItem::start() {
    // With no selection stored, the fallback of -1 keeps an item numbered 0 from passing for the
    // selected one.
    constexpr int none = -1;
    if (prefs().getInt(selectedKey(item->shopItemType), none) == item->itemID) setTintAlpha(selectedAlpha);
}

void BuyItem::Buy() {
    if (!owned()) return ask();
    // The order matters: this dims every owned card, the present one included, and `Select` then
    // raises the alpha of the chosen one.
    DeselectAll();
    Select();
}

void BuyItem::ask() {
    GameObject& dialog = scene().instantiate(dialogue, *scene().find(objects::menuCanvas));
    Button& action = *dialog.find("Box/Body")->child(actionChild).get<Button>();
    // Without enough counters the button is switched off, and `Confirmed` is not connected either.
    action.interactable = affordable();
    if (affordable()) {
        action.onClick.connect(*this, &BuyItem::Confirmed);
        openDialog(dialog, "Purchase!",
                   fmt::format("Are you sure you would like to purchase {} for {} counters?", item->itemName,
                               item->cost),
                   messageChild);
    } else {
        openDialog(
            dialog, "Purchase Fail!",
            fmt::format(
                "You don't have enough counters: {} costs {}. Watch a video or come back tomorrow for more.",
                item->itemName, item->cost),
            messageChild);
    }
}

void BuyItem::Confirmed() {
    // Both conditions are tested again because the store may have changed while the dialog was
    // open. A second press finds the item owned and returns, so the price is not taken twice.
    if (owned() || !affordable()) return;
    // The price and the ownership mark go into one save, so neither is kept without the other. At
    // a balance of 250, an item that costs 100 leaves 150.
    const bool stored = changeBalance(*this, -item->cost,
                                      [&] { prefs().setInt(ownedKey(item->shopItemType, item->itemID), 1); });
    if (!stored) {
        return showMessage(scene(), "Not Bought!",
                           fmt::format("{} could not be bought{} Your counters are untouched.", item->name,
                                       becauseUnsaved(*this)));
    }
    log::info("Bought {} number {}: {}", nameOf(item->shopItemType), item->itemID, item->name);
    for (const Ref<SetMapsAndGamemodes>& toggle : scene().all<SetMapsAndGamemodes>()) {
        toggle->UpdateIntereact();
        log::debug("Updated Interactables: {}", toggle->object().name());
    }
    // The full tint comes first, as it resets the colour with its alpha; the two calls after it
    // then settle which card looks selected.
    showOwned();
    DeselectAll();
    Select();
    // The purchase was already saved along with the balance; this saves whatever has been set
    // since.
    prefs().save();
}

void BuyItem::Select() {
    if (!wearable(*item)) return;
    setTintAlpha(selectedAlpha);
    wear(game(), *item);
}

void BuyItem::DeselectAll() {
    // Cards that are not owned are passed over, so their images keep their alpha.
    for (const Ref<BuyItem>& card : scene().all<BuyItem>())
        if (card->owned()) card->setTintAlpha(ownedAlpha);
}

/// A free item is everybody's: there is nothing to buy.
bool BuyItem::owned() const {
    return item->cost == 0 || prefs().has(ownedKey(item->shopItemType, item->itemID));
}

bool BuyItem::affordable() const {
    return balanceIn(prefs()) >= item->cost;
}

void BuyItem::showOwned() {
    object().get<Image>()->color = ownedTint;
    const GameObject& price = object().child(priceChild);
    // A card can be marked owned more than once. With the coin in place the count is 2, above
    // `coinChild`, which is 1; once it is gone the count is 1 and nothing is removed.
    if (price.childCount() > coinChild) price.child(coinChild).destroy();
    price.child(amountChild).get<Text>()->text = "Owned!";
    RectTransform& label = *price.child(amountChild).get<RectTransform>();
    // The label takes a fixed width for the longer word, and its horizontal offset goes to 0 while
    // the vertical one is kept.
    label.size.x = ownedLabelWidth;
    label.setOffset({0, label.offset().y});
}

void BuyItem::setTintAlpha(float alpha) {
    object().get<Image>()->color.a = alpha;
}

} // namespace tf
