#include "content/menu/arena_card.h"
#include "content/menu/pages.h"
#include "content/ui/controls.h"
#include "engine/game.h"
#include "engine/ui/grid_layout.h"
#include "match/level_start.h"
#include "match/play_menu.h"
#include "world/arena_catalogue.h"

#include <fmt/core.h>

namespace tf {
namespace {

constexpr Vec2 cardSize{204, 230};
constexpr float cardGap = 14;
constexpr Vec2 badgeSize{56, 56};
constexpr Vec2 badgeOffset{-4, -4};

struct CardLook {
    Color color;
    std::string_view badge;
};

CardLook lookFor(StartCampaignLevel::Progress progress) {
    switch (progress) {
    case StartCampaignLevel::Progress::won: return {theme::blue, "ui/icons/star"};
    case StartCampaignLevel::Progress::open: return {theme::orange, "ui/icons/play"};
    case StartCampaignLevel::Progress::locked: break;
    }
    return {theme::violet, "ui/icons/lock"};
}

void addLine(GameObject& card, std::string name, float top, float height, std::string text,
             const TextLook& look) {
    constexpr float side = 14;
    addLabel(card, std::move(name), fromTop(top, height).inset(side, 0, side, 0), std::move(text), look);
}

/// The level's components find the grade and the number by their places among the children.
Image& dressCard(GameObject& card, const Level& level, int index) {
    addLine(card, "Grade", 191, 28, "", theme::body.sized(23));
    addLine(card, "Arena", 161, 30, level.name, theme::label.sized(24));
    addLine(card, "Number", 121, 42, "", theme::label.sized(36));
    addArenaPicture(card, index, cardSize.x);
    return addIcon(card, at(anchor::topRight, badgeOffset, badgeSize), "lock");
}

void addLevelButton(GameObject& grid, const Level& level, int index) {
    Image& surface = addSurface(grid, "Level" + std::to_string(index + 1), whole, theme::card);
    GameObject& card = surface.object();
    Image& badge = dressCard(card, level, index);

    auto& start = card.add<StartCampaignLevel>();
    start.chunkID = index;
    start.gameMode = level.gameMode;
    start.numBots = level.numBots;
    start.health = level.health;
    start.botHealth = level.botHealth;
    start.progressKnown.connect(start, [&surface, &badge](StartCampaignLevel::Progress progress) {
        surface.color = lookFor(progress).color;
        badge.sprite = Sprite(std::string(lookFor(progress).badge));
    });
    Button& button = makePressable(card, badge.object().get<RectTransform>());
    button.onClick.connect(start, &LevelStart::StartLevel);
    if (index == 0) return;
    explainLock(button, *badge.object().get<RectTransform>(),
                fmt::format("Win Level {} to open Level {}.", index, index + 1));
}

} // namespace

void buildCampaignPage(GameObject& body) {
    GameObject& grid = addWidget(body, "Levels", whole);
    auto& layout = grid.add<GridLayout>();
    layout.cellSize = cardSize;
    layout.spacing = cardGap;
    layout.reversed = true;
    grid.add<NumberLevels>();

    const std::vector<Level>& levels = body.game().shared().get<ArenaCatalogue>().levels;
    for (int index = static_cast<int>(levels.size()) - 1; index >= 0; --index)
        addLevelButton(grid, levels[index], index);
}

} // namespace tf
