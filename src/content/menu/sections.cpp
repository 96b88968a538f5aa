/*
 * Describes the home menu's sections as data: each has a name, a tab bar, a caption, an icon, a
 * colour and its pages. The page builders are only stored here, not called. Names are used as
 * lookup paths elsewhere, so they are more than labels.
 */
#include "content/menu/sections.h"

#include "content/menu/option_rows.h"
#include "content/menu/pages.h"
#include "content/ui/theme.h"
#include "frontend/ui_navigation.h"

namespace tf {
namespace {

constexpr Vec2 wide{1520, 720};
constexpr Vec2 medium{1120, 720};
constexpr Vec2 narrow{1020, 720};
// Shares its width with the narrow pages. The underscore is there because short is a keyword.
constexpr Vec2 short_{narrow.x, 428};

std::vector<MenuPage> playPages() {
    return {
        {"Campaign", "Campaign", "flag", wide, buildCampaignPage},
        {"FreeForAll", "Free-for-all", "swords", wide, buildFreeForAllPage},
    };
}

std::vector<MenuPage> partyPages() {
    return {
        {"Join", "Join", "join", wide, buildJoinPage},
        {"Host", "Host", "host", wide, buildHostPage},
        {"Party", "Party", "chat", medium, buildPartyPage, true},
    };
}

std::vector<MenuPage> shopPages() {
    return {{"Shop", "Shop", "shop", medium, buildShopPage, true}};
}

// The account page finds the other two tabs by these names under "ProfileMinor", so rename them in
// profile_pages.cpp as well.
std::vector<MenuPage> profilePages() {
    return {
        {"Account", "Account", "user", short_, buildAccountPage, true},
        {"Statistics", "Statistics", "stats", short_, buildStatisticsPage, true},
        {"Achievements", "Achievements", "trophy", short_, buildAchievementsPage, true},
    };
}

std::vector<MenuPage> settingsPages() {
    return {
        {"Graphics", "Graphics", "screen", {narrow.x, graphicsRowsHeight}, buildGraphicsPage},
        {"Audio", "Audio", "speaker", {narrow.x, 204}, buildAudioPage},
        {"Keys", "Keys", "keyboard", narrow, buildKeysPage},
        {"Sticks", "Sticks", "stick", narrow, buildSticksPage},
    };
}

} // namespace

std::vector<MenuSection> menuSections() {
    return {
        {std::string(UINavigation::campaignButton), "PlayMinor", "PLAY", "play", theme::orange, playPages()},
        {"Multiplayer", "JoinMinor", "With friends", "party", theme::green, partyPages()},
        {"Store", "ShopMinor", "Shop", "shop", theme::blue, shopPages()},
        {"Profile", "ProfileMinor", "Profile", "user", theme::blue, profilePages()},
        {"Settings", "SettingsMinor", "Settings", "gear", theme::violet, settingsPages()},
    };
}

} // namespace tf
