/*
 * Builds the shop page: a bar of tabs above one scrolling grid of cards that the tabs share. Each
 * tab button carries a DisplayStoreItems with its own items, sizes and card template, and a press
 * on the tab calls its Switch. The grid's animator and canvas group supply the fade between two
 * sets of cards. A press on a card goes to its BuyItem, which holds the template of the purchase
 * dialog. The tabs must all exist before they are introduced to one another, as each page keeps
 * references to the whole bar.
 */
#include "content/menu/pages.h"
#include "content/ui/dialogs.h"
#include "engine/anim/animator.h"
#include "engine/game.h"
#include "engine/ui/canvas_group.h"
#include "frontend/buy_item.h"
#include "frontend/display_store_items.h"
#include "frontend/esc_menu.h"
#include "frontend/move_text_with_click.h"
#include "frontend/shop_item.h"

namespace tf {
namespace {

struct ShopTab {
    ShopItemType type;
    const char* label;
    const char* icon;
    Vec2 cardSize;
    Vec2 pictureSize;
};

// The order here is the order of the columns in the bar, and an entry's position becomes the id of
// its page.
constexpr ShopTab tabs[] = {
    {ShopItemType::Skin, "Skins", "shirt", {258, 262}, {146, 146}},
    {ShopItemType::Color, "Colours", "palette", {168, 278}, {128, 128}},
    {ShopItemType::Maps, "Maps", "map", {528, 360}, {490, 245}},
    {ShopItemType::Gamemode, "Modes", "swords", {528, 570}, {300, 300}},
};

constexpr float tabTextSize = 34;
/// The open tab cannot be pressed, yet should stand out rather than grey out.
constexpr Color openTabShade{1.45f, 1.45f, 1.45f, 1};
constexpr float cardRim = 10;
constexpr float stripHeight = 52;
constexpr float cardTextSize = theme::smallestText;
constexpr Vec2 amountSize{80, stripHeight};
constexpr Vec2 coinSize{40, 40};
constexpr float descriptionHeight = 76;
constexpr float fadeInTime = 0.15f;

void buildPurchaseDialog(GameObject& root) {
    GameObject& body = makeDialog(root, "").body;
    removesDialog(addButton(body, "Buy", dialogButton(1, 2), {"Buy", "coin", theme::green}), root);
    Button& cancel = addButton(body, "Cancel", dialogButton(0, 2), {"Cancel", "close", theme::red});
    removesDialog(cancel, root);
    cancel.object().add<CancelButton>();
    addDialogMessage(body, "");
}

void addPrice(GameObject& card) {
    GameObject& price = addWidget(card, "Price", fromBottom(cardRim / 2, stripHeight));
    // Each half is shifted by half the other's width, which centres the pair as a whole: the coin
    // spans -60 to -20 and the amount -20 to 60.
    addLabel(price, "Amount", at(anchor::centre, {coinSize.x / 2, 0}, amountSize), "",
             theme::label.sized(cardTextSize).tinted(theme::gold));
    addIcon(price, at(anchor::centre, {-amountSize.x / 2, 0}, coinSize), "coin");
}

void buildCard(GameObject& card) {
    makeWidget(card, whole);
    makeSurface(card, theme::card, theme::violet);
    addLabel(card, "Name", fromTop(0, stripHeight).inset(cardRim, 0, cardRim, 0), "",
             theme::label.sized(cardTextSize));
    // Leaves 52 units free at the top for the name and 57 at the bottom, where the price strip
    // starts 5 units up and is 52 high.
    addSurface(card, "Background", whole.inset(cardRim, stripHeight, cardRim, stripHeight + cardRim / 2),
               theme::rounded);
    // The strips above and below the background differ by 5 units, so the middle of the space
    // between them lies 2.5 above the card's centre, which is cardRim / 4.
    Image& picture = addPicture(card, "Picture", at(anchor::centre, {0, cardRim / 4}, {}), {});
    picture.material.keepAccents = true;
    addPrice(card);
    addLabel(card, "Description",
             fromBottom(stripHeight + cardRim, descriptionHeight).inset(theme::gap, 0, theme::gap, 0), "",
             theme::note.tinted(theme::cream).wrapped());

    auto& offer = card.add<BuyItem>();
    offer.dialogue = Template("Purchase", buildPurchaseDialog);
    makePressable(card, picture.object().get<RectTransform>()).onClick.connect(offer, &BuyItem::Buy);
}

/// The old cards fade out and the new ones in.
void addCrossFade(GameObject& grid) {
    // Both poses capture this reference by value, since they are called long after this function
    // has returned.
    const Ref<CanvasGroup> group = grid.add<CanvasGroup>();
    auto& animator = grid.add<Animator>();
    animator.addState({.name = "In", .pose = [group](float t) { group->alpha = t; }, .duration = fadeInTime});
    // Takes its length from the page's own switching delay instead of a separate figure, so a
    // change to that delay also changes the fade; the animator then goes on to "In".
    animator.addState({.name = "Out",
                       .pose = [group](float t) { group->alpha = 1 - t; },
                       .duration = DisplayStoreItems::switchDelay,
                       .next = "In"});
    animator.addTransition({"", "Out", "Switch"});
}

// The index picks the entry in `tabs`, the column in the bar and the page's id, so it has to lie
// within `tabs`.
DisplayStoreItems& addTab(GameObject& bar, int index, GameObject& grid) {
    const ShopTab& tab = tabs[index];
    Button& button = addButton(bar, tab.label, whole.column(index, std::size(tabs)),
                               {tab.label, tab.icon, theme::violet, tabTextSize});
    button.disabledShade = openTabShade;

    auto& page = button.object().add<DisplayStoreItems>();
    page.items = bar.game().shared().get<ShopCatalogue>().all(tab.type);
    page.itemSize = tab.cardSize;
    page.internalSize = tab.pictureSize;
    page.card = Template("Card", buildCard);
    page.content = grid;
    page.id = index;
    button.onClick.connect(page, &DisplayStoreItems::Switch);
    return page;
}

// Fills the three lists in step, so that one index means the same tab in each. The bar may hold
// nothing but tab buttons with an icon, because the parts of every child are looked up and used.
void introduceTabs(DisplayStoreItems& page, const GameObject& bar) {
    for (const GameObject* tab : bar.children()) {
        page.buttonImages.push_back(tab->find("Label/Icon")->get<Image>());
        page.buttons.push_back(tab->get<Button>());
        page.moveTextWithClicks.push_back(tab->get<MoveTextWithClick>());
    }
}

} // namespace

void buildShopPage(GameObject& body) {
    Rows rows;
    GameObject& bar = addWidget(body, "Tabs", rows.next());
    GameObject& grid = addScrollGrid(body, "Cards", rows.rest(), tabs[0].cardSize);
    addCrossFade(grid);

    auto& pages = body.add<SwitchToLastShop>().buttons;
    for (int index = 0; index < std::ssize(tabs); ++index) pages.emplace_back(addTab(bar, index, grid));
    // Needs a loop of its own: within the first one, page 0 would be told of a single tab and only
    // page 3 of all four.
    for (const Ref<DisplayStoreItems>& page : pages) introduceTabs(*page, bar);
}

} // namespace tf
