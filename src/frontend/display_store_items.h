#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <vector>

namespace tf {

class Button;
class Image;
class MoveTextWithClick;
struct ShopItem;

/// A tab of the shop, which fills the shared grid with its cards.
class DisplayStoreItems final : public Component {
public:
    /// How long the old cards have to fade out.
    static constexpr float switchDelay = 0.2f;

    std::vector<const ShopItem*> items;
    /// Of a card, and of its picture.
    Vec2 itemSize{};
    Vec2 internalSize{};
    Template card;
    /// The grid, with its animator.
    Ref<GameObject> content;

    /// This tab's place in the three lists, which name the whole tab bar.
    int id = 0;
    std::vector<Ref<Image>> buttonImages;
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<MoveTextWithClick>> moveTextWithClicks;

    void Switch();

private:
    void showTab(int index, bool open);
    void ChangeContent();
};

/// Opens the shop on the tab that was open last.
class SwitchToLastShop final : public Component {
public:
    std::vector<Ref<DisplayStoreItems>> buttons;

private:
    void start() override;
};

} // namespace tf
