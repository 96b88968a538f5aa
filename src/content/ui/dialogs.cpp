/*
 * Builds the framed boxes of the interface: pages, dialogs and notices, with the escape and
 * message dialogs made from them. addBox lays out all of them, and the makers differ in shade,
 * canvas and motion. Each returns the title and the body, which the caller fills. Buttons close a
 * box through a CloseDialogue that points at its root and either hides or destroys it.
 */
#include "content/ui/dialogs.h"

#include "content/ui/motion.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "frontend/canvas_setup.h"
#include "frontend/close_dialogue.h"
#include "frontend/esc_menu.h"
#include "frontend/escape.h"
#include "frontend/panels.h"
#include "frontend/save_notices.h"
#include "frontend/stored_progress.h"
#include "shared/names.h"

namespace tf {
namespace {

constexpr Vec2 ribbonSize{680, 96};
constexpr PanelArt ribbonArt{"ui/ribbon", 47};
// The ribbon is 96 high and rises 40 above the box, so it reaches 56 down into it. With a headroom
// of 80 that leaves 24 free above the body.
constexpr float ribbonRise = 40;
constexpr float ribbonPadding = 70;
/// From the top of a box to its body.
constexpr float headroom = 80;
constexpr Vec2 entrance{0, -70};
constexpr float singleButtonShare = 0.44f;

// Whatever asks a question lies over the menus, and the game's own messages over everything.
constexpr int dialogOrder = 60;
constexpr int escapeOrder = 90;
constexpr int messageOrder = 100;

/// The ribbon is the first thing in the box to be drawn, yet the title must be the box's first child. So the
/// box itself is bare, and what is seen of it is drawn by the root's first child.
PanelParts addBox(GameObject& root, std::string title, const Place& place, Color ribbon, Color shade) {
    GameObject& backdrop = addWidget(root, "Shade", whole);
    // The whole root slides by up to 70 on its way in, so the veil sticks out by 140 on every side
    // to keep the screen's edges covered. A page passes a clear shade and gets no veil, which
    // leaves the menu around it pressable.
    if (shade.a > 0)
        addTouchArea(backdrop, "Veil", whole.inset(-2 * std::abs(entrance.y))).get<Image>()->color = shade;
    Image& board = addSurface(backdrop, "Board", place, theme::panel);
    // Without this a press between the controls would go through the box to whatever lies beneath.
    board.catchesPointer = true;
    const Place banner = at(anchor::top, {0, ribbonRise}, ribbonSize);
    addSurface(board.object(), "Ribbon", banner, ribbonArt, ribbon);

    // The box repeats the board's place exactly, so that title and body lie over the picture
    // although they are not its children.
    GameObject& box = addWidget(root, "Box", place);
    return {addLabel(box, "Title", banner.inset(ribbonPadding, 0, ribbonPadding, ribbonRise / 2),
                     std::move(title), theme::title),
            addWidget(box, "Body", whole.inset(theme::margin, headroom, theme::margin, theme::margin))};
}

void animateAsPage(GameObject& root) {
    // The root itself slides, which moves shade, board and box together. It needs its
    // RectTransform by now, so makeWidget has to come first.
    addPanelMotion(root, *root.get<RectTransform>(),
                   {panelStates::pageShown, panelStates::pageHidden, entrance});
}

PanelParts addModalBox(GameObject& root, std::string title, Vec2 size, Color ribbon) {
    makeWidget(root, whole);
    // A canvas of its own gives the box a sort order apart from the canvas it hangs under.
    root.add<Canvas>().sortOrder = dialogOrder;
    return addBox(root, std::move(title), at(anchor::centre, {}, size), ribbon, theme::shade);
}

CloseDialogue& addCloser(Button& button, GameObject& root) {
    auto& closer = button.object().add<CloseDialogue>();
    closer.parent = root;
    return closer;
}

/// Returns its button.
Button& makeMessageDialog(GameObject& root) {
    // Title and message stay empty here, since this one dialog is reused for different messages.
    GameObject& body = makeDialog(root, "").body;
    addSurface(body, "Well", whole.inset(0, 0, 0, theme::controlHeight + theme::gap), theme::well);
    addDialogMessage(body, "");
    Button& ok = addButton(body, "OK", dialogButton(0, 1), {.label = "OK", .color = theme::green});
    ok.object().add<CancelButton>();
    return ok;
}

void buildEscapeDialog(GameObject& root) {
    constexpr Vec2 menuSize{860, 400}, matchSize{1180, 400};
    // A match offers a third button, the way back to the menu, and so gets a wider box.
    const bool inMatch = root.scene().name() == scenes::main;
    const int count = inMatch ? 3 : 2;
    GameObject& body = makeDialog(root, "Leaving?", inMatch ? matchSize : menuSize).body;
    // This must follow makeDialog, which adds the Canvas and gives it the ordinary dialog order.
    root.get<Canvas>()->sortOrder = escapeOrder;
    auto& exits = root.add<QuitGame>();

    Button& stay = addButton(body, "Stay", dialogButton(0, count), {"Stay", "play", theme::green});
    removesDialog(stay, root);
    stay.object().add<CancelButton>();
    addDialogMessage(body,
                     inMatch ? "The fight goes on while you decide." : "Do you want to quit Tumblefire?");
    if (inMatch)
        addButton(body, "Home", dialogButton(1, count), {"Menu", "home"})
            .onClick.connect(exits, &QuitGame::Home);
    // Quit takes the last column, which is 1 of two in the menu and 2 of three in a match.
    addButton(body, "Quit", dialogButton(count - 1, count), {"Quit", "power", theme::red})
        .onClick.connect(exits, &QuitGame::QuitGameMethod);
}

} // namespace

PanelParts makePage(GameObject& root, std::string title, const Place& place) {
    makeWidget(root, whole);
    animateAsPage(root);
    return addBox(root, std::move(title), place, theme::orange, colors::clear);
}

PanelParts makeDialog(GameObject& root, std::string title, Vec2 size, Color ribbon) {
    const PanelParts parts = addModalBox(root, std::move(title), size, ribbon);
    animateAsPage(root);
    return parts;
}

PanelParts makeNotice(GameObject& root, std::string title, Vec2 size, Color ribbon) {
    const PanelParts parts = addModalBox(root, std::move(title), size, ribbon);
    // There is only an entrance: a notice has no panel states, so it disappears without a movement
    // when it is deactivated.
    addPopIn(root, *root.get<RectTransform>(), entrance);
    return parts;
}

Vec2 boxAround(Vec2 body) {
    // This undoes the insets of the body in addBox: a margin on both sides, the headroom above and
    // a margin below. Change the two together.
    return body + Vec2(2 * theme::margin, headroom + theme::margin);
}

Text& addDialogMessage(GameObject& body, std::string message) {
    // The first inset keeps clear of the button row and the second leaves a gap all round.
    const Place above = whole.inset(0, 0, 0, theme::controlHeight + theme::gap).inset(theme::gap);
    return addLabel(body, "Text", above, std::move(message), theme::body.wrapped());
}

Place dialogButton(int index, int count) {
    const Place row = fromBottom(0, theme::controlHeight);
    // A lone button ignores `index` and takes the middle 44 percent of the row, from 0.28 to 0.72.
    return count > 1 ? row.column(index, count)
                     : row.part((1 - singleButtonShare) / 2, (1 + singleButtonShare) / 2);
}

void removesDialog(Button& button, GameObject& root) {
    // The root is destroyed, so this suits dialogs that are built anew from a template, as the
    // escape dialog is.
    button.onClick.connect(addCloser(button, root), &CloseDialogue::Destroy);
}

void hidesDialog(Button& button, GameObject& root) {
    button.onClick.connect(addCloser(button, root), &CloseDialogue::Hide);
}

void makeSceneCanvas(GameObject& root) {
    auto& canvas = root.add<Canvas>();
    root.add<FindCam>().canvas = canvas;
    auto& question = root.add<Escape>();
    question.escape = Template("Escape", buildEscapeDialog);
    // The key belongs to the pause menu, so only a button asks this question.
    question.setEnabled(false);
}

void buildNoDestroyCanvas(GameObject& root) {
    root.add<Canvas>();
    root.add<DontDestroyCanvas>();
    root.add<SaveNotices>();
    root.add<StoredProgress>();
    GameObject& message = root.addChild("Message");
    // The message dialog is built only once, so its button must hide it and not destroy it.
    hidesDialog(makeMessageDialog(message), message);
    message.get<Canvas>()->sortOrder = messageOrder;
}

} // namespace tf
