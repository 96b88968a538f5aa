#include "content/hud/hud.h"
#include "content/hud/hud_widgets.h"
#include "engine/ui/canvas_group.h"
#include "fighter/key_bindings.h"
#include "frontend/hud_cues.h"
#include "frontend/hud_looks.h"
#include "frontend/update_ui.h"

namespace tf {
namespace {

constexpr Vec2 noteSize{1100, 196};
constexpr float noteRise = 166;
constexpr Vec2 goalSize{1400, 80};
constexpr float goalDrop = -190;
constexpr float ghostHintDrop = -260;

constexpr int columns = 4;
constexpr float padding = 16;
constexpr float rowHeight = 62;
constexpr float touchLineHeight = 48;
constexpr float keySide = 50;
constexpr float wideKey = 104;
constexpr float keyGap = 4;
constexpr TextLook hintLook = theme::body.sized(30).left();

/// Fills the note's grid with hints: each has its keys on the left, and says what they do.
class Hints final {
public:
    explicit Hints(GameObject& note) : grid_(addWidget(note, "Hints", whole.inset(padding))) {}

    GameObject& add(const std::string& action) {
        const auto [row, column] = std::div(grid_.childCount(), columns);
        const Place cell = fromTop(static_cast<float>(row) * rowHeight, rowHeight).column(column, columns);
        GameObject& hint = addWidget(grid_, action, cell);
        addLabel(hint, "Text", whole.inset(wideKey + padding, 0, -padding, 0), action, hintLook);
        return hint;
    }

private:
    GameObject& grid_;
};

/// Keys line up along the left of the text.
Place keyPlace(float width = keySide, float before = 0) {
    return at(anchor::left, {wideKey - width - before, 0}, {width, keySide});
}

void addHints(GameObject& note) {
    Hints hints(note);
    GameObject& move = hints.add("Move");
    addKeycap(move, keyPlace(keySide, keySide + keyGap), keyBindings::left);
    addKeycap(move, keyPlace(), keyBindings::right);
    addKeycap(hints.add("Jump"), keyPlace(wideKey), keyBindings::jump);
    addIcon(hints.add("Fire"), keyPlace(), "mouse_left");
    addIcon(hints.add("Grapple"), keyPlace(), "mouse_right");
    addKeycap(hints.add("Pick up"), keyPlace(), keyBindings::pickUp);
    addKeycap(hints.add("Switch"), keyPlace(wideKey), "1 - 4");
    addKeycap(hints.add("Reload"), keyPlace(), keyBindings::reload);
    addKeycap(hints.add("Crouch"), keyPlace(), keyBindings::crouch);
    addLabel(note, "Touch", fromBottom(padding / 2, touchLineHeight).inset(padding, 0, padding, 0),
             "By touch: the left stick moves and jumps. Push the right one to its edge to fire.",
             theme::note.sized(26).tinted(theme::cream));
}

} // namespace

void addStartNote(GameObject& hud, UpdateUI& controller) {
    const Place banner = at(anchor::top, {0, goalDrop}, goalSize);
    controller.fNote = addLabel(hud, "GetReady", banner, "Get ready!", theme::title).object();

    GameObject& root = addWidget(hud, "StartNote", whole);
    auto& note = root.add<StartNote>();
    note.cue = controller.fNote;
    note.group = root.add<CanvasGroup>();
    note.goal = addLabel(root, "Goal", banner, "", theme::title.tinted(theme::gold));
    addHints(
        addSurface(root, "Controls", at(anchor::bottom, {0, noteRise}, noteSize), theme::rounded, plateColor)
            .object());
}

void addPrompts(GameObject& hud) {
    GameObject& marker = addWidget(hud, "PickupPrompt", at(anchor::centre, {}, Vec2(keySide)));
    addKeycap(marker, whole, keyBindings::pickUp);
    hud.add<PickupPrompt>().marker = marker.get<RectTransform>();

    const Place line = at(anchor::top, {0, ghostHintDrop}, goalSize);
    hud.add<GhostHint>().hint =
        addLabel(hud, "GhostHint", line, "You are out. Hold the mouse or the right stick to fly.",
                 theme::label)
            .object();
}

} // namespace tf
