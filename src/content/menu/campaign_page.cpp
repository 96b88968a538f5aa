#include "content/menu/arena_card.h"
#include "content/menu/pages.h"
#include "content/ui/controls.h"
#include "content/ui/widgets.h"
#include "engine/game.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_view.h"
#include "match/level_start.h"
#include "match/play_menu.h"
#include "world/arena_catalogue.h"

#include <fmt/core.h>

namespace tf {
namespace {

constexpr Vec2 cardSize{204, 262};
constexpr float cardGap = 14;
/// In the number's row, clear of the picture.
constexpr Vec2 badgeSize{38, 38};
constexpr Vec2 badgeOffset{-10, -96};
constexpr float numberTextSize = theme::smallestText;
/// Big enough to read on the smallest window.
constexpr float lineTextSize = theme::smallestText;
constexpr float pictureWidth = 150;
/// Room for one line of the card's text at its full size.
constexpr float lineHeight = 40;
/// The grade's line may come nearer the card's edges than the others.
constexpr float gradeSide = 4;
/// Outlined to stand out on any card's colour, and narrower than bold so that "Uncompleted" fits.
constexpr TextLook gradeLook{
    {lineTextSize, FontWeight::semibold}, theme::white, theme::label.outline, theme::label.shadow};
constexpr float pictureTop = 8;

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

constexpr float lineSide = 12;
/// The number shares its row with the badge, so it keeps to the room at the badge's left.
constexpr float numberRight = badgeSize.x - badgeOffset.x;

Text& addLine(GameObject& card, std::string name, float top, float height, std::string text,
              const TextLook& look, float right = lineSide) {
    return addLabel(card, std::move(name), fromTop(top, height).inset(lineSide, 0, right, 0), std::move(text),
                    look);
}

/// The level's components find the grade and the number by their places among the children. The arena's
/// name may take two lines, so that no line needs to shrink.
Image& dressCard(GameObject& card, const Level& level, int index) {
    addLabel(card, "Grade", fromTop(218, lineHeight).inset(gradeSide, 0, gradeSide, 0), "", gradeLook);
    addLine(card, "Arena", 138, 2 * lineHeight, level.name, theme::label.sized(lineTextSize).wrapped());
    addLine(card, "Number", 98, lineHeight, "", theme::label.sized(numberTextSize), numberRight);
    addArenaPicture(card, index, pictureWidth, pictureTop);
    return addIcon(card, at(anchor::topRight, badgeOffset, badgeSize), "lock");
}

void addLevelButton(GameObject& grid, const Level& level, int index) {
    const Ref<ScrollView> scroll = grid.nearest<ScrollView>();
    Image& surface = addSurface(grid, "Level" + std::to_string(index + 1), whole, theme::card);
    GameObject& card = surface.object();
    Image& badge = dressCard(card, level, index);

    auto& start = card.add<StartCampaignLevel>();
    start.chunkID = index;
    start.gameMode = level.gameMode;
    start.numBots = level.numBots;
    start.health = level.health;
    start.botHealth = level.botHealth;
    start.progressKnown.connect(start, [&surface, &badge, scroll](StartCampaignLevel::Progress progress) {
        surface.color = lookFor(progress).color;
        badge.sprite = Sprite(std::string(lookFor(progress).badge));
        // However many levels there are, the page opens on the next one to play.
        if (progress == StartCampaignLevel::Progress::open && scroll)
            scroll->reveal(surface.object().get<RectTransform>());
    });
    Button& button = makePressable(card, badge.object().get<RectTransform>());
    button.onClick.connect(start, &LevelStart::StartLevel);
    if (index == 0) return;
    explainLock(button, *badge.object().get<RectTransform>(),
                fmt::format("Win Level {} to open Level {}.", index, index + 1));
}

} // namespace

void buildCampaignPage(GameObject& body) {
    // The cards keep their size however many levels there are; the rows that the page has no room for scroll.
    GameObject& grid = addOpenScrollGrid(body, "Levels", whole, cardSize, cardGap);
    grid.get<GridLayout>()->reversed = true;
    grid.add<NumberLevels>();

    const std::vector<Level>& levels = body.game().shared().get<ArenaCatalogue>().levels;
    for (int index = static_cast<int>(levels.size()) - 1; index >= 0; --index)
        addLevelButton(grid, levels[index], index);
}

} // namespace tf
