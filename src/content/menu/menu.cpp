#include "content/menu/menu.h"

#include "content/match/party_objects.h"
#include "content/menu/pause_menu.h"
#include "content/menu/rewards.h"
#include "content/menu/sections.h"
#include "content/ui/dialogs.h"
#include "content/ui/motion.h"
#include "engine/ui/canvas.h"
#include "frontend/esc_menu.h"
#include "frontend/escape.h"
#include "frontend/locked_note.h"
#include "frontend/menu_looks.h"
#include "frontend/panels.h"
#include "frontend/showcase.h"
#include "frontend/ui_navigation.h"

#include <algorithm>

namespace tf {
namespace {

// The home screen keeps to the left, and leaves the rest to the fighter.
constexpr float homeLeft = 70;
constexpr Vec2 logoSize{806, 240};
constexpr Vec2 logoOffset{homeLeft - 20, 370};
constexpr Vec2 homeSize{500, 720};
constexpr Vec2 homeOffset{homeLeft, -130};
constexpr float playHeight = 150;
constexpr float playTextSize = 72;
constexpr Vec2 homeEntrance{-160, 0};

/// Beside a page, the fighter with its name tag, which is wider than the fighter.
constexpr float showcaseRoom = 320;

constexpr float barTop = 24;
constexpr float backWidth = 130;
constexpr float tabWidth = 300;
/// A bar of three tabs or fewer has room for wider ones, which "Achievements" needs to keep its size.
constexpr float wideTabWidth = 360;
constexpr std::size_t mostWideTabs = 3;
constexpr float tabGap = 12;
constexpr float tabTextSize = 36;
constexpr Vec2 barEntrance{0, 120};
/// Pages sit below the middle, clear of the tab bar.
constexpr float pageDrop = 70;

/// Beside the tab bar, in the room that two tabs leave before the wallet.
constexpr float noteLeft = theme::margin + backWidth + tabGap + 2 * (wideTabWidth + tabGap);
constexpr float noteRight = Canvas::referenceSize.x + walletOffset.x - walletSize.x - tabGap;
constexpr Vec2 noteSize{noteRight - noteLeft, theme::controlHeight};
constexpr Vec2 noteOffset{(noteLeft + noteRight - Canvas::referenceSize.x) / 2, -barTop};
constexpr Vec2 noteEntrance{0, 160};
constexpr float notePadding = 12;
/// Above the pages.
constexpr int noteOrder = 50;

GameObject& addSlidingPanel(GameObject& canvas, std::string name, const Place& place, const Motion& motion) {
    GameObject& root = addWidget(canvas, std::move(name), place);
    addPanelMotion(root, *root.get<RectTransform>(), motion);
    return root;
}

/// Every page is placed from the middle of the screen, so that a wider screen than the one the menu is laid
/// out for adds room at both sides and leaves the pages where they were in relation to each other.
Place pagePlace(const MenuPage& page) {
    const Vec2 box = boxAround(page.bodySize);
    const float besideLeft = -Canvas::referenceSize.x / 2 + theme::margin + box.x / 2;
    return at(anchor::centre, {page.beside ? besideLeft : 0, -pageDrop}, box);
}

/// Makes every menu and page first, since each navigator has to know them all.
class MenuBuilder final {
public:
    explicit MenuBuilder(GameObject& canvas) : canvas_(canvas) {}

    void build() {
        addHome();
        for (const MenuSection& section : sections_) addPanels(section);
        addHomeButtons();
        addShowcase();
        for (const MenuSection& section : sections_) addTabs(section);
        for (const std::string name : {"Main", "Minor"}) openAtStart(name);
        for (const MenuSection& section : sections_)
            for (const MenuPage& page : section.pages) page.build(*canvas_.find(page.name + "/Box/Body"));
    }

private:
    void addHome() {
        GameObject& title = addSlidingPanel(canvas_, "Main", onStage(anchor::left, logoOffset, logoSize),
                                            {panelStates::titleShown, panelStates::titleHidden, barEntrance});
        addPicture(title, "Logo", whole, Sprite("ui/logo"));
        panels_.emplace_back(title);
        menus_.emplace_back(addSlidingPanel(canvas_, "Minor", onStage(anchor::left, homeOffset, homeSize),
                                            {panelStates::barShown, panelStates::barHidden, homeEntrance}));
    }

    void addPanels(const MenuSection& section) {
        menus_.emplace_back(addSlidingPanel(
            canvas_, section.bar,
            onStage(anchor::top, {0, -barTop}, {Canvas::referenceSize.x, theme::controlHeight}),
            {panelStates::barShown, panelStates::barHidden, barEntrance}));
        for (const MenuPage& page : section.pages)
            makePage(*panels_.emplace_back(canvas_.addChild(page.name)), page.title, pagePlace(page));
    }

    void addHomeButtons() {
        GameObject& home = *menus_.front();
        Rows rows;
        for (const MenuSection& section : sections_) {
            const bool first = home.childCount() == 0;
            ButtonLook look{section.label, section.icon, section.color};
            if (first) look.textSize = playTextSize;
            Button& button =
                addButton(home, section.button, first ? rows.next(playHeight) : rows.next(), look);
            button.object().setTag(UINavigation::buttonTag);
            leadTo(button, section.bar, section.pages.front().name);
        }
        Button& quit = addButton(home, "Quit", rows.next(), {"Quit", "power", theme::red});
        quit.onClick.connect(quit.object().add<QuitGame>(), &QuitGame::QuitGameMethod);
    }

    void addShowcase() {
        auto& showcase = canvas_.add<Showcase>();
        showcase.home = menus_.front()->get<RectTransform>();
        showcase.room = showcaseRoom;
        for (const MenuSection& section : sections_)
            for (const MenuPage& page : section.pages)
                showcase.boxes.push_back(canvas_.find(page.name + "/Box")->get<RectTransform>());
    }

    void addTabs(const MenuSection& section) {
        GameObject& bar = *canvas_.find(section.bar);
        float left = theme::margin;
        const auto next = [&left](float width) {
            return at(anchor::left, {std::exchange(left, left + width + tabGap), 0},
                      {width, theme::controlHeight});
        };
        Button& back = addButton(bar, "Back", next(backWidth), {.icon = "left", .color = theme::red});
        leadTo(back, "Minor", "Main");
        back.object().add<CancelButton>();
        if (section.pages.size() == 1) return;
        const float width = section.pages.size() > mostWideTabs ? tabWidth : wideTabWidth;
        for (const MenuPage& page : section.pages) {
            Button& tab =
                addButton(bar, page.name, next(width), {page.title, page.icon, theme::violet, tabTextSize});
            leadTo(tab, section.bar, page.name).isChild = true;
            auto& highlight = tab.object().add<TabHighlight>();
            highlight.page = canvas_.find(page.name)->get<Panel>();
            highlight.openColor = theme::orange;
            highlight.closedColor = theme::violet;
        }
    }

    UINavigation& leadTo(Button& button, const std::string& menu, const std::string& panel) {
        auto& navigator = button.object().add<UINavigation>();
        navigator.menus = menus_;
        navigator.targetMenu =
            static_cast<int>(std::ranges::find(menus_, canvas_.find(menu)) - menus_.begin());
        navigator.disablePanel = panels_;
        navigator.enablePanel = canvas_.find(panel);
        button.onClick.connect(navigator, &UINavigation::Switch);
        return navigator;
    }

    void openAtStart(const std::string& name) {
        auto& opener = canvas_.add<UINavigation>();
        opener.menus.assign(menus_.begin() + 1, menus_.end());
        opener.startOpen = true;
        opener.startObject = canvas_.find(name);
    }

    GameObject& canvas_;
    const std::vector<MenuSection> sections_ = menuSections();
    /// The home menu first, then the tab bars.
    std::vector<Ref<GameObject>> menus_;
    std::vector<Ref<GameObject>> panels_;
};

/// A word to the player that needs no answer, where it covers no control.
void addMenuNote(GameObject& canvas) {
    GameObject& root =
        addSurface(canvas, "Note", onStage(anchor::top, noteOffset, noteSize), theme::panel).object();
    root.add<Canvas>().sortOrder = noteOrder;
    addPanelMotion(root, *root.get<RectTransform>(),
                   {panelStates::pageShown, panelStates::pageHidden, noteEntrance});
    root.add<MenuNote>().text = addLabel(root, "Text", whole.inset(notePadding, 0, notePadding, 0), "",
                                         theme::body.sized(theme::smallestText).wrapped());
}

} // namespace

void buildMenuCanvas(GameObject& canvas) {
    makeSceneCanvas(canvas);
    MenuBuilder(canvas).build();
    GameObject& pause = addWidget(canvas, "Pause", whole);
    addWallet(pause);
    makeMenuPauseMenu(pause);
    addRewards(canvas);
    addPartyFlow(canvas);
    addMenuNote(canvas);
}

} // namespace tf
