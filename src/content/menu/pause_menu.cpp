/*
 * Builds the pause menu as three pages under one panel: the menu, the options and the keys. A
 * single SetOptions on the panel refers to all three and receives the clicks of their action
 * buttons. In a match the menu adds a hint, the list of controls and a way to leave; elsewhere the
 * options add health and the player's name. EscMenu has to be on the root before the builder is
 * made, because the constructor looks it up there.
 */
#include "content/menu/pause_menu.h"

#include "content/hud/hud.h"
#include "content/menu/option_rows.h"
#include "content/menu/pages.h"
#include "content/ui/dialogs.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "frontend/esc_menu.h"
#include "frontend/set_options.h"
#include "frontend/update_value.h"

namespace tf {
namespace {

using Role = UpdateValue::Role;

constexpr float menuWidth = 620;
/// In a match the menu also lists every control, under its buttons.
constexpr float controlsWidth = 1040;
constexpr Color controlsPlate = theme::ink.withAlpha(0.35f);
// The graphics rows set the height, and the extra gap and control height make room for the buttons
// beneath them.
constexpr Vec2 optionsSize{1640, graphicsRowsHeight + theme::gap + theme::controlHeight};
constexpr Vec2 keysSize{1020, 832};
/// Over the game's dialogs, and under its messages.
constexpr int pauseOrder = 70;
constexpr float buttonMargin = 24;

// Needed only while the pages are being added. It refers to the panel and its component without
// owning them, so the finished menu does not depend on it.
class PauseBuilder final {
public:
    PauseBuilder(GameObject& root, bool inMatch)
        : inMatch_(inMatch), panel_(addWidget(root, "Panel", whole)), actions_(panel_.add<SetOptions>()) {
        actions_.esc = root.get<EscMenu>();
    }

    void build() {
        addMenu();
        addOptions();
        addKeys();
        // Hides the panel as a whole and leaves the pages' own flags alone, so activating it again
        // shows the menu page by itself.
        panel_.setActive(false);
    }

private:
    // The page argument is one of the references inside actions_, so filling it here is also what
    // tells SetOptions about the page.
    GameObject& addPage(Ref<GameObject>& page, const std::string& name, std::string title, Vec2 bodySize) {
        page = panel_.addChild(name);
        GameObject& body = makeNotice(*page, std::move(title), boxAround(bodySize), theme::violet).body;
        // Relies on makeNotice having put a Canvas on the page.
        page->get<Canvas>()->sortOrder = pauseOrder;
        // Holds just for the menu, where both sides are the same reference. Options and keys are
        // different children and start hidden.
        page->setActive(page == actions_.menu);
        return body;
    }

    // Returns the button's object so that a caller can add more to it, as the Back buttons do with
    // CancelButton.
    GameObject& addAction(GameObject& body, const Place& place, const ButtonLook& look,
                          void (SetOptions::*action)()) {
        Button& button = addButton(body, look.label, place, look);
        button.onClick.connect(actions_, action);
        return button.object();
    }

    void addMenu() {
        // Five rows in a match: hint, Resume, Options, Leave match and Quit. Elsewhere there are
        // three. Rows have one gap fewer than their number, so the last gap is taken off. Adding a
        // button means changing these counts.
        const float height = (inMatch_ ? 5 : 3) * (theme::controlHeight + theme::gap) - theme::gap;
        const Vec2 controlsSize{controlsWidth, controlsListHeight()};
        const Vec2 size =
            inMatch_ ? Vec2(controlsSize.x, height + theme::gap + controlsSize.y) : Vec2(menuWidth, height);
        GameObject& body = addPage(actions_.menu, "Menu", "Menu", size);
        // Keeps the buttons 620 wide and centred on the wider page: (1040 - 620) / 2 = 210 on each
        // side in a match, and 0 elsewhere.
        const float side = (size.x - menuWidth) / 2;
        Rows rows;
        const auto next = [&] { return rows.next().inset(side, 0, side, 0); };
        if (inMatch_) {
            addLabel(body, "Hint", next(), "The fight goes on around you!", theme::body);
            // Anchored to the bottom, where the page was made taller by exactly this list and one
            // gap.
            addControlsList(addSurface(body, "Controls", at(anchor::bottom, {}, controlsSize), theme::rounded,
                                       controlsPlate)
                                .object());
        }
        addAction(body, next(), {"Resume", "play", theme::green}, &SetOptions::Resume);
        addAction(body, next(), {"Options", "gear"}, &SetOptions::SwitchOptions);
        if (inMatch_) addAction(body, next(), {"Leave match", "home", theme::orange}, &SetOptions::MainMenu);
        addAction(body, next(), {"Quit", "power", theme::red}, &SetOptions::Quit);
    }

    void addOptions() {
        GameObject& body = addPage(actions_.options, "Options", "Options", optionsSize);
        // Each column gives up one gap on its inner side, so the two stand two gaps apart.
        addDisplayOptions(addWidget(body, "Display", whole.column(0, 2).inset(0, 0, theme::gap, 0)));
        addPlayerOptions(addWidget(body, "Player", whole.column(1, 2).inset(theme::gap, 0, 0, 0)));
        addAction(body, dialogButton(0, 2), {"Back", "left", theme::red}, &SetOptions::Back)
            .add<CancelButton>();
        addAction(body, dialogButton(1, 2), {"Keys", "keyboard", theme::violet}, &SetOptions::OpenKeybinds);
    }

    void addKeys() {
        GameObject& body = addPage(actions_.keybinds, "Keys", "Keys", keysSize);
        buildKeysPage(addWidget(body, "Bindings", whole.inset(0, 0, 0, theme::controlHeight + theme::gap)));
        addAction(body, dialogButton(0, 1), {"Back", "left", theme::red}, &SetOptions::BackKey)
            .add<CancelButton>();
    }

    static void addDisplayOptions(GameObject& column) {
        Rows rows;
        addGraphicsRows(column, rows);
    }

    void addPlayerOptions(GameObject& column) const {
        Rows rows;
        addValue(column, rows, "Music", Role::volume, &UpdateValue::VolumeDown, &UpdateValue::VolumeUp);
        addValue(column, rows, "Effects", Role::sfx, &UpdateValue::VolumeDownSFX, &UpdateValue::VolumeUpSFX);
        if (inMatch_) return;
        addValue(column, rows, "Health", Role::health, &UpdateValue::HealthDown, &UpdateValue::HealthUp);
        // A second SetOptions, apart from actions_, that serves just the name field. Its
        // inputField is set before the handler is connected.
        auto& naming = column.add<SetOptions>();
        naming.inputField = addNameRow(column, rows);
        naming.inputField->onEndEdit.connect(naming, [&naming](const std::string&) { naming.SetName(); });
    }

    static UpdateValue& addValue(GameObject& column, Rows& rows, const std::string& caption, Role role,
                                 void (UpdateValue::*down)(), void (UpdateValue::*up)()) {
        auto& value = column.add<UpdateValue>(role);
        value.text = addStepperRow(column, rows, caption, value, down, up);
        return value;
    }

    // Members are initialised in this order, not in that of the constructor's list. The panel must
    // stay above actions_, which is a component added to it.
    bool inMatch_;
    GameObject& panel_;
    SetOptions& actions_;
};

} // namespace

void addMatchPauseMenu(Scene& scene) {
    GameObject& canvas = scene.create("PauseCanvas");
    // This order applies to the open button. The pages have canvases of their own at order 70 and
    // so cover it.
    canvas.add<Canvas>().sortOrder = 1;
    GameObject& root = addWidget(canvas, "Pause", whole);
    auto& pause = root.add<EscMenu>();
    PauseBuilder(root, true).build();

    const Place corner = at(anchor::topRight, Vec2(-buttonMargin), Vec2(theme::controlHeight));
    Button& button = addButton(canvas, "Open", corner, {.icon = "pause", .color = theme::violet});
    // The click raises a flag on EscMenu and does not touch the panel itself.
    button.onClick.connect(pause, [&pause] { pause.esc = true; });
    pause.escMenu = button.object();
}

void makeMenuPauseMenu(GameObject& root) {
    // Here the root's existing first child takes the part that the open button has in a match.
    root.add<EscMenu>().escMenu = root.child(0);
    PauseBuilder(root, false).build();
}

} // namespace tf
