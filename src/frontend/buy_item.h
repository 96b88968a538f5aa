#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tf {

struct ShopItem;

/// A card of the shop. Its children are the name, the background, the picture, the price and the description.
class BuyItem final : public Component {
public:
    /// The purchase dialog.
    Template dialogue;

    /// Makes this the card of that item, which must outlive it.
    void display(const ShopItem& shown, Vec2 pictureSize);

    /// Selects the item if it is owned, and otherwise asks whether to buy it.
    void Buy();
    /// Buys it, unless it is owned or out of reach by now.
    void Confirmed();
    /// For skins and colours: puts it on.
    void Select();
    void DeselectAll();
    /// Marks the card owned if the store says so by now.
    void showStored();

private:
    void start() override;

    bool owned() const;
    bool affordable() const;
    void ask();
    void showOwned();
    void setTintAlpha(float alpha);

    const ShopItem* item = nullptr;
};

} // namespace tf
