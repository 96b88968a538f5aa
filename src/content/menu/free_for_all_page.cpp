#include "content/menu/pages.h"
#include "content/ui/controls.h"
#include "engine/game.h"
#include "frontend/shop_item.h"
#include "match/level_start.h"
#include "match/set_maps_and_gamemodes.h"
#include "world/arena_catalogue.h"

namespace tf {
namespace {

constexpr float mapsShare = 0.66f;
constexpr float headingHeight = 56;
constexpr int mapColumns = 2;
constexpr float startHeight = 130;
constexpr float startTextSize = 60;

constexpr std::array modeNames{"Classic", "Scavenger", "Supply Drop"};

/// What the shop sells is locked until it is bought.
void addChoice(GameObject& parent, const Place& place, const std::string& label, ShopItemType kind, int id) {
    const bool sold = parent.game().shared().get<ShopCatalogue>().find(kind, id) != nullptr;
    Toggle& toggle = addToggle(parent, label, place, label, !sold);
    auto& choice = toggle.object().add<SetMapsAndGamemodes>();
    choice.isMap = kind == ShopItemType::Maps;
    choice.isGamemode = kind == ShopItemType::Gamemode;
    choice.id = id;
    choice.specialID = sold ? id : SetMapsAndGamemodes::freeOfCharge;
    choice.toggle = toggle;
    toggle.onValueChanged.connect(choice, &SetMapsAndGamemodes::ToggleSetting);
}

void addMaps(GameObject& column) {
    const std::vector<Level>& levels = column.game().shared().get<ArenaCatalogue>().levels;
    Rows rows;
    addLabel(column, "Heading", rows.next(headingHeight), "Maps", theme::heading.left());
    Place row;
    for (int id = 0; id < ArenaCatalogue::mapCount; ++id) {
        if (id % mapColumns == 0) row = rows.next();
        addChoice(column, row.column(id % mapColumns, mapColumns), levels[id].name, ShopItemType::Maps, id);
    }
    addLabel(column, "Hint", fromBottom(0, startHeight),
             "Last one standing wins. Each match draws one ticked map and mode; the shop has more. "
             "Gather your party first, under \"With friends\".",
             theme::note.left().wrapped());
}

void addModes(GameObject& column) {
    Rows rows;
    addLabel(column, "Heading", rows.next(headingHeight), "Modes", theme::heading.left());
    for (int id = 0; id < std::ssize(modeNames); ++id) {
        addChoice(column, rows.next(), modeNames[id], ShopItemType::Gamemode, id);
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
    addStart(addWidget(body, "Levels", fromBottom(0, startHeight).part(mapsShare, 1)));
}

} // namespace tf
