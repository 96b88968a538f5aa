/*
 * Lays out the free-for-all page, with map cards on the left, mode cards on the right and the
 * start button below the modes. Each card is a toggle, and makeChoice ties it to a
 * SetMapsAndGamemodes and locks it if the shop sells that map or mode. A map's id is its index in
 * the arena catalogue and a mode's is its index in modeList. The shop is searched by the same ids,
 * so reordering either list changes what is sold and chosen.
 */
#include "content/menu/arena_card.h"
#include "content/menu/pages.h"
#include "content/ui/controls.h"
#include "engine/game.h"
#include "frontend/shop_item.h"
#include "match/level_start.h"
#include "match/set_maps_and_gamemodes.h"
#include "world/arena_catalogue.h"

#include <fmt/core.h>

namespace tf {
namespace {

constexpr float mapsShare = 0.66f;
constexpr float headingHeight = 56;
constexpr int mapColumns = 4;
// The height is that of a row, while the width only sizes the picture, since the row's columns set
// the card's own. The picture is 214 wide and 128.4 high, so it ends about 138 below the top, just
// where the name's strip begins (224 - 6 - 80).
constexpr Vec2 mapCardSize{234, 224};
constexpr float pictureRim = 10;
/// Big enough to read on the smallest window.
constexpr float mapNameSize = theme::smallestText;
constexpr float mapNameHeight = 80;
constexpr float cardPadding = 12;
constexpr Vec2 tickSize{50, 50};
/// Smaller on a map's card, whose name needs the room.
constexpr Vec2 mapTickSize{40, 40};
constexpr float mapNamePadding = 8;
constexpr float modeHeight = 150;
constexpr float modeNameHeight = 66;
constexpr float modeNoteSize = theme::smallestText;
constexpr float startHeight = 130;
constexpr float startTextSize = 60;

struct Mode {
    const char* name;
    const char* summary;
};

// The position is the mode's id, so "Scavenger" is 1. A new mode belongs at the end, or the ids
// after it shift.
constexpr std::array modeList{Mode{"Classic", "Grab a gun and outlast the rest."},
                              Mode{"Scavenger", "Loot the fallen as the world crumbles."},
                              Mode{"Supply Drop", "New weapons every 30 seconds."}};

/// What the shop sells is locked until it is bought.
void makeChoice(Toggle& toggle, ShopItemType kind, int id) {
    // Null when the shop does not sell this item. Such a choice is free and starts ticked, while a
    // sold one starts unticked.
    const ShopItem* const sold = toggle.game().shared().get<ShopCatalogue>().find(kind, id);
    toggle.setOn(!sold);
    if (sold) {
        explainLock(toggle, *toggle.padlock->get<RectTransform>(),
                    fmt::format("Buy {} in the shop, for {} counters.", sold->itemName, sold->cost));
    }
    auto& choice = toggle.object().add<SetMapsAndGamemodes>();
    choice.isMap = kind == ShopItemType::Maps;
    choice.isGamemode = kind == ShopItemType::Gamemode;
    choice.id = id;
    // Ids start at 0, so a free item needs a marker of its own rather than a zero.
    choice.specialID = sold ? id : SetMapsAndGamemodes::freeOfCharge;
    choice.toggle = toggle;
    // Connected last, so the handler cannot run through this connection before the component has
    // its ids and toggle, nor for the starting value set above.
    toggle.onValueChanged.connect(choice, &SetMapsAndGamemodes::ToggleSetting);
}

Toggle& addMapCard(GameObject& parent, const Place& place, const std::string& name, int id) {
    GameObject& card = addSurface(parent, name, place, theme::card, theme::deepViolet).object();
    addArenaPicture(card, id, mapCardSize.x - 2 * pictureRim, pictureRim);
    const Place strip =
        fromBottom(cardPadding / 2, mapNameHeight).inset(mapNamePadding, 0, mapNamePadding, 0);
    GameObject& footer = addWidget(card, "Footer", strip);
    addLabel(footer, "Label", whole.inset(mapTickSize.x + mapNamePadding, 0, 0, 0), name,
             theme::label.sized(mapNameSize).left().wrapped());
    return makeToggle(card, addWidget(footer, "Box", at(anchor::left, {}, mapTickSize)));
}

Toggle& addModeCard(GameObject& parent, const Place& place, const Mode& mode) {
    GameObject& card = addSurface(parent, mode.name, place, theme::card, theme::deepViolet).object();
    GameObject& face =
        addWidget(card, "Face", whole.inset(theme::gap, cardPadding / 2, theme::gap, cardPadding));
    GameObject& header = addWidget(face, "Header", fromTop(0, modeNameHeight));
    addLabel(header, "Label", whole.inset(tickSize.x + cardPadding, 0, 0, 0), mode.name, theme::label.left());
    addLabel(face, "Summary", whole.inset(0, modeNameHeight - cardPadding, 0, 0), mode.summary,
             theme::body.sized(modeNoteSize).left().wrapped());
    return makeToggle(card, addWidget(header, "Box", at(anchor::left, {}, tickSize)));
}

void addMaps(GameObject& column) {
    const std::vector<Level>& levels = column.game().shared().get<ArenaCatalogue>().levels;
    Rows rows;
    addLabel(column, "Heading", rows.next(headingHeight), "Maps", theme::heading.left());
    Place row;
    // Counts the cards placed, apart from the id, as levels that are not for free-for-all leave no
    // hole. If level 1 is skipped, level 2 takes the second column but keeps id 2.
    int shown = 0;
    for (int id = 0; id < std::ssize(levels); ++id) {
        if (!levels[id].freeForAll) continue;
        // A new row starts before cards 0, 4, 8 and so on. This has to come before the column is
        // worked out, which also raises the count.
        if (shown % mapColumns == 0) row = rows.next(mapCardSize.y);
        const Place cell = row.column(shown++ % mapColumns, mapColumns);
        makeChoice(addMapCard(column, cell, levels[id].name, id), ShopItemType::Maps, id);
    }
    // As high as the start button in the other column, so the two line up along the bottom.
    addLabel(column, "Hint", fromBottom(0, startHeight),
             "Last one standing wins. Each match draws one ticked map and mode; the shop has more. "
             "Gather your party first, under \"With friends\".",
             theme::note.left().wrapped());
}

void addModes(GameObject& column) {
    Rows rows;
    addLabel(column, "Heading", rows.next(headingHeight), "Modes", theme::heading.left());
    for (int id = 0; id < std::ssize(modeList); ++id) {
        makeChoice(addModeCard(column, rows.next(modeHeight), modeList[id]), ShopItemType::Gamemode, id);
    }
}

void addStart(GameObject& levels) {
    Button& button = addButton(levels, "Fight", whole, {"Fight!", "swords", theme::orange, startTextSize});
    button.onClick.connect(button.object().add<MultiplayerStart>(), &LevelStart::StartLevel);
}

} // namespace

void buildFreeForAllPage(GameObject& body) {
    addMaps(addWidget(body, "Maps", whole.part(0, mapsShare)));
    addModes(addWidget(body, "Modes", whole.part(mapsShare, 1)));
    // addPartyFlow finds this widget as "FreeForAll/Box/Body/Levels", so the name must stay
    // although it holds only the start button.
    addStart(addWidget(body, "Levels", fromBottom(0, startHeight).part(mapsShare, 1)));
}

} // namespace tf
