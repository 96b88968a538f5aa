/*
 * Fills the profile's account, statistics and achievements pages. The account page edits the name
 * and leads to the other two by setting off the clicks of their tabs, so that switching pages
 * stays in one place. The other two read the player's records while they are being built, and
 * three of the statistics are left to Achieve, which gets their labels.
 */
#include "content/menu/achievements.h"
#include "content/menu/option_rows.h"
#include "content/menu/pages.h"
#include "engine/game.h"
#include "engine/services/local_game_platform.h"
#include "frontend/account_settings.h"
#include "frontend/outside_services.h"

namespace tf {
namespace {

constexpr float lineHeight = 54;
constexpr Vec2 badgeSize{52, 52};

/// A button that opens another page of the profile, as its tab does.
Button& addPageLink(GameObject& body, const Place& place, const std::string& page, const ButtonLook& look) {
    Button& button = addButton(body, look.label, place, look);
    // The page name is copied, since the parameter is gone by the time of a click. The tab is
    // looked up at each click, for example as "Canvas/ProfileMinor/Statistics", so the name must
    // match the tab's exactly.
    button.onClick.connect(button, [&scene = body.scene(), page] {
        scene.find("Canvas/ProfileMinor/" + page)->get<Button>()->onClick.emit();
    });
    return button;
}

// Each click makes a child to carry OpenCrowdfunding and destroys it again, so repeated clicks
// leave no objects behind on the page.
void addCrowdfunding(GameObject& body, const Place& place) {
    Button& button = addButton(body, "Support", place, {"Support the game", "heart", theme::red});
    button.onClick.connect(button, [&body] {
        GameObject& visit = body.addChild("Crowdfunding");
        visit.add<OpenCrowdfunding>();
        visit.destroy(1);
    });
}

// The caption takes 54 at the bottom, one gap up from the edge, and the score's area ends where
// the caption begins. Returns the score's label so that it can be rewritten later.
Text& addScore(GameObject& body, const Place& place, const std::string& caption, int score) {
    GameObject& tile = addSurface(body, caption, place, theme::well).object();
    addLabel(tile, "Caption", fromBottom(theme::gap, lineHeight), caption, theme::note);
    return addLabel(tile, "Score", whole.inset(theme::gap, theme::gap, theme::gap, lineHeight + theme::gap),
                    std::to_string(score), theme::title);
}

void addAchievement(GameObject& body, const Place& place, const std::string& title, bool unlocked) {
    GameObject& row = addWidget(body, title, place);
    addIcon(row, at(anchor::left, {}, badgeSize), unlocked ? "trophy" : "lock");
    addLabel(row, "Title", whole.inset(badgeSize.x + theme::gap, 0, 0, 0), title,
             theme::body.left().tinted(unlocked ? theme::gold : theme::muted));
}

} // namespace

void buildAccountPage(GameObject& body) {
    Rows rows;
    auto& account = body.add<AccountSettings>();
    account.text = addNameRow(body, rows);
    account.text->onEndEdit.connect(account, &AccountSettings::SetName);
    addLabel(body, "Hint", rows.next(), "Friends see this name above your fighter and in the chat.",
             theme::note.wrapped());

    // The links hang from the bottom edge while the rows are dealt from the top, so the optional
    // row further down does not move them.
    const Place links = fromBottom(0, theme::controlHeight);
    // Adds a second handler to the link: one click both opens the tab and calls the account's
    // method.
    addPageLink(body, links.column(0, 2), "Statistics", {"Scores"})
        .onClick.connect(account, &AccountSettings::ShowLeaderboard);
    addPageLink(body, links.column(1, 2), "Achievements", {"Achievements"})
        .onClick.connect(account, &AccountSettings::ShowAchievements);
    // Offered only when the settings hold an address. It takes the third row, after the name and
    // the hint.
    if (!body.game().settings().crowdfundingAddress.empty()) addCrowdfunding(body, rows.next());
}

/// The menu is built afresh after every match, so these figures are never out of date.
void buildStatisticsPage(GameObject& body) {
    const Settings& settings = body.game().settings();
    const auto& records = body.game().shared().get<LocalGamePlatform>();
    // The upper half, less half a gap at its lower edge. The lower half gives up the same, so the
    // tiles end up one whole gap apart.
    const Place top = Place{.anchorMin = {0, 0.5f}}.inset(0, 0, 0, theme::gap / 2);
    const Place bottom = Place{.anchorMax = {1, 0.5f}}.inset(0, theme::gap / 2, 0, 0);
    auto& record = body.add<Achieve>();
    // These three begin at 0 and are handed to Achieve, unlike the two below, whose figures are
    // read from the records here.
    record.winsText = addScore(body, top.column(0, 3), "Wins", 0);
    record.secondsText = addScore(body, top.column(1, 3), "Seconds survived", 0);
    record.killsText = addScore(body, top.column(2, 3), "Enemies killed", 0);
    // The leaderboard counts every fall in the player's matches, the player's own among them.
    addScore(body, bottom.column(0, 2), "Deaths seen",
             records.score(settings.gameServices.leaderboard_enemies_killed));
    addScore(body, bottom.column(1, 2), "Games played",
             records.score(settings.gameServices.leaderboard_games_played));
}

void buildAchievementsPage(GameObject& body) {
    const Settings& settings = body.game().settings();
    const auto& records = body.game().shared().get<LocalGamePlatform>();
    Rows rows;
    // There is no scroll list, so the rows have to fit the page. Eight rows of 54 come to 432,
    // already more than the height of 428 set in sections.cpp.
    for (const Achievement& achievement : achievementsOf(settings))
        addAchievement(body, rows.next(lineHeight), achievement.title, records.isUnlocked(achievement.id));
}

} // namespace tf
