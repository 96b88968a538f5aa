/*
 * Writes the HUD's words of help: the note at the start of a match, the full list of controls and
 * the prompts during play. A hint pairs an action with a Keys, which stores how to draw its keys
 * and how wide they are, so a layout can be measured before anything is built. The strip makes
 * each hint as wide as its words, and the list puts them into equal columns. Captions of bound
 * keys come from keyBindings; a few, such as Esc, are fixed text.
 */
#include "content/hud/hud.h"
#include "content/hud/hud_widgets.h"
#include "engine/game.h"
#include "engine/ui/canvas_group.h"
#include "fighter/key_bindings.h"
#include "frontend/hud_cues.h"
#include "frontend/hud_looks.h"
#include "frontend/update_ui.h"

#include <cmath>
#include <functional>

namespace tf {
namespace {

constexpr Vec2 goalSize{1400, 80};
constexpr float goalDrop = -190;
constexpr float ghostHintDrop = -260;

/// Just above the weapon slots, where it covers the least of the fight.
constexpr float stripRise = 186;
constexpr float stripHeight = 66;
constexpr float stripGap = 24;

constexpr int listColumns = 3;
constexpr float padding = 16;
constexpr float rowHeight = 54;
/// Two lines.
constexpr float touchLineHeight = 84;
/// As small as reads well on the smallest window.
constexpr float touchTextSize = theme::smallestText;
constexpr float keySide = 50;
constexpr float wideKey = 104;
constexpr float keyGap = 4;
constexpr float labelGap = 10;
constexpr TextLook hintLook = theme::body.sized(theme::smallestText).left();
constexpr TextLook stripLook = theme::body.sized(theme::smallestText).left();

/// One hint's keys, which line up along the left of its text.
struct Keys {
    std::function<void(GameObject& keys)> add;
    float width;
};

Place keyPlace(float width, float before = 0) {
    return at(anchor::left, {before, 0}, {width, keySide});
}

Keys keycap(const KeyBinding& binding) {
    // Holds the binding by reference, so it must outlive the Keys. Those passed here come from
    // keyBindings.
    return {[&binding](GameObject& hint) { addKeycap(hint, keyPlace(keySide), binding); }, keySide};
}

Keys wideKeycap(std::string caption) {
    return {[caption](GameObject& hint) { addKeycap(hint, keyPlace(wideKey), caption); }, wideKey};
}

Keys wideKeycap(const KeyBinding& binding) {
    return {[&binding](GameObject& hint) { addKeycap(hint, keyPlace(wideKey), binding); }, wideKey};
}

Keys walkKeys() {
    return {[](GameObject& hint) {
                addKeycap(hint, keyPlace(keySide), keyBindings::left);
                addKeycap(hint, keyPlace(keySide, keySide + keyGap), keyBindings::right);
            },
            keySide * 2 + keyGap};
}

Keys mouseButton(std::string_view icon) {
    return {[icon](GameObject& hint) { addIcon(hint, keyPlace(keySide), icon); }, keySide};
}

/// Its keys, then what they do.
void addHint(GameObject& parent, const Place& place, const std::string& action, const Keys& keys,
             float keyColumn, const TextLook& look) {
    GameObject& hint = addWidget(parent, action, place);
    // Pushes the keys to the right end of their column. In a column of 104 a single key of 50
    // starts at 54, and every text starts at 104 + 10 = 114. Keys wider than the column would
    // stick out to the left.
    GameObject& keyArea = addWidget(hint, "Keys", whole.inset(keyColumn - keys.width, 0, 0, 0));
    keys.add(keyArea);
    addLabel(hint, "Text", whole.inset(keyColumn + labelGap, 0, 0, 0), action, look);
}

struct StripHint {
    std::string action;
    Keys keys;
};

/// The few controls that a fight needs at once, in one row, each as wide as it needs. Plated, since it may
/// lie over any part of the arena.
GameObject& addStrip(GameObject& note) {
    const std::vector<StripHint> hints = {
        {"Move", walkKeys()},
        {"Jump", wideKeycap(keyBindings::jump)},
        {"Fire", mouseButton("mouse_left")},
        {"Grapple", mouseButton("mouse_right")},
        {"Pick up", keycap(keyBindings::pickUp)},
        {"All controls", wideKeycap("Esc")},
    };
    // Each as wide as its words, so that none has to shrink.
    const auto widthOf = [&fonts = note.game().fonts()](const StripHint& hint) {
        // Measured with the font that the label gets, and rounded up so that no fraction of a
        // letter is lacking.
        return hint.keys.width + labelGap + std::ceil(fonts.width(hint.action, stripLook.font));
    };
    // One gap is taken off in advance, since the loop adds one after every hint, the last
    // included. Two hints of 100 thus give 32 - 24 + 2 * 124 = 256, which is 16 + 100 + 24 + 100 +
    // 16.
    float width = 2 * padding - stripGap;
    for (const StripHint& hint : hints) width += widthOf(hint) + stripGap;
    GameObject& strip = addSurface(note, "Controls", at(anchor::bottom, {0, stripRise}, {width, stripHeight}),
                                   theme::rounded, plateColor)
                            .object();
    float left = padding;
    for (const StripHint& hint : hints) {
        // The key column is just as wide as the hint's own keys, so nothing is pushed to the right
        // here.
        addHint(strip, at(anchor::left, {left, 0}, {widthOf(hint), stripHeight}), hint.action, hint.keys,
                hint.keys.width, stripLook);
        left += widthOf(hint) + stripGap;
    }
    return strip;
}

/// Every desktop control, in the order that a fight needs them.
std::vector<std::pair<std::string, Keys>> everyControl() {
    return {
        {"Move", walkKeys()},
        {"Jump", wideKeycap(keyBindings::jump)},
        {"Fire", mouseButton("mouse_left")},
        {"Grapple", mouseButton("mouse_right")},
        {"Pick up", keycap(keyBindings::pickUp)},
        {"Slot", wideKeycap("1 - 4")},
        {"Next slot", mouseButton("mouse_wheel")},
        {"Reload", keycap(keyBindings::reload)},
        {"Crouch", keycap(keyBindings::crouch)},
        {"Inventory", keycap(keyBindings::inventory)},
        {"Medkit: hold", mouseButton("mouse_left")},
        {"Throw if full", keycap(keyBindings::pickUp)},
    };
}

} // namespace

float controlsListHeight() {
    // Rounds up, so that a partly filled row counts in full: 12 controls make 4 rows, and 13 would
    // make 5.
    const std::size_t rows = (everyControl().size() + listColumns - 1) / listColumns;
    // For 4 rows that is 32 + 216 + 84 = 332. Keep it in step with the insets in addControlsList,
    // as the parent's height has to hold both the grid and the touch line.
    return 2 * padding + static_cast<float>(rows) * rowHeight + touchLineHeight;
}

void addControlsList(GameObject& parent) {
    const std::vector<std::pair<std::string, Keys>> hints = everyControl();
    GameObject& grid = addWidget(parent, "Hints", whole.inset(padding, padding, padding, touchLineHeight));
    for (int i = 0; const auto& [action, keys] : hints) {
        const auto [row, column] = std::div(i++, listColumns);
        const Place cell =
            fromTop(static_cast<float>(row) * rowHeight, rowHeight).column(column, listColumns);
        // One key column for all, wide enough for the widest keys, lines up the texts within each
        // column.
        addHint(grid, cell, action, keys, wideKey, hintLook);
    }
    // Only a player who has touched the screen needs the sticks explained.
    addLabel(parent, "Touch", fromBottom(padding / 2, touchLineHeight).inset(padding, 0, padding, 0),
             "By touch: the left stick moves and jumps. Push the right one to its edge to fire.",
             theme::note.sized(touchTextSize).tinted(theme::cream).wrapped())
        .object()
        .add<CanvasGroup>()
        .touchOnly = true;
}

void addStartNote(GameObject& hud, UpdateUI& controller) {
    const Place banner = at(anchor::top, {0, goalDrop}, goalSize);
    // The cue is kept by the controller as well as by the StartNote below, so both work on the
    // same object.
    controller.fNote = addLabel(hud, "GetReady", banner, "Get ready!", theme::title).object();

    GameObject& root = addWidget(hud, "StartNote", whole);
    auto& note = root.add<StartNote>();
    note.cue = controller.fNote;
    // Has the same place as the cue, so the two would cover each other if shown together.
    note.goal = addLabel(root, "Goal", banner, "", theme::title.tinted(theme::gold));
    note.strip = addStrip(root).add<CanvasGroup>();
}

void addPrompts(GameObject& hud) {
    GameObject& marker = addWidget(hud, "PickupPrompt", at(anchor::centre, {}, Vec2(keySide)));
    addKeycap(marker, whole, keyBindings::pickUp);
    hud.add<PickupPrompt>().marker = marker.get<RectTransform>();

    const Place line = at(anchor::top, {0, ghostHintDrop}, goalSize);
    // Its controller is still unset here, as none exists yet; buildPlayerUI fills it in
    // afterwards.
    auto& ghostHint = hud.add<GhostHint>();
    ghostHint.byMouse = "You are out. Hold a mouse button to fly towards the pointer.";
    ghostHint.byTouch = "You are out. Hold the right stick to fly.";
    ghostHint.hint = addLabel(hud, "GhostHint", line, ghostHint.byMouse, theme::label);
}

} // namespace tf
