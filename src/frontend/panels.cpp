/*
 * Opens and closes panels by pairing a remembered flag with an animator trigger and with switching
 * the graphics below the object. The free functions find or add the `Panel` and pass the call on.
 * Opening switches the graphics on at once, while closing leaves them on for a delay so that the
 * exit animation can be seen.
 */
#include "frontend/panels.h"

#include "engine/anim/animator.h"
#include "engine/game.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

#include <algorithm>

namespace tf {
namespace {

constexpr float switchOffDelay = 0.5f;

// A `Panel` added here counts as open, so its `awake()` leaves the graphics on.
Panel& panelOf(GameObject& root) {
    const auto panel = root.get<Panel>();
    return panel ? *panel : root.add<Panel>(true);
}

bool restsIn(const GameObject& root, bool open, std::initializer_list<std::string_view> states) {
    // An animator follows its trigger a moment later, so its state alone may be out of date.
    if (const auto panel = root.get<Panel>(); panel && panel->isOpen() != open) return false;
    const auto animator = root.get<Animator>();
    // Without an animator there is no movement to wait for, so the flag alone decides.
    return !animator || std::ranges::any_of(states, [&](auto state) { return animator->inState(state); });
}

} // namespace

void Panel::awake() {
    if (!open_) switchGraphics(object(), false);
}

void Panel::open() {
    open_ = true;
    switchGraphics(object(), true);
    fire(panelTriggers::entry, panelTriggers::exit);
}

void Panel::close() {
    open_ = false;
    fire(panelTriggers::exit, panelTriggers::entry);
    // The count tells an outdated timer from the current one. Close at 0 s, open at 0.2 s and
    // close again at 0.4 s: the timer at 0.5 s holds 1 while `closings_` is 2 and does nothing,
    // and the one at 0.9 s switches off.
    after(switchOffDelay, [this, closing = ++closings_] {
        if (!open_ && closing == closings_) switchGraphics(object(), false);
    });
}

/// A trigger that was fired without effect stays set, and would undo this one.
void Panel::fire(std::string_view trigger, std::string_view opposite) {
    const auto animator = object().get<Animator>();
    if (!animator) return;
    animator->resetTrigger(opposite);
    animator->setTrigger(trigger);
}

void openPanel(GameObject& root) {
    panelOf(root).open();
}

void closePanel(GameObject& root) {
    panelOf(root).close();
}

bool isShown(const GameObject& root) {
    return restsIn(root, true, {panelStates::pageShown, panelStates::barShown, panelStates::titleShown});
}

bool isHidden(const GameObject& root) {
    return restsIn(root, false, {panelStates::pageHidden, panelStates::barHidden, panelStates::titleHidden});
}

// Goes down the whole tree, through nested panels too, whatever their own flags say.
void switchGraphics(const GameObject& root, bool on) {
    if (const auto graphic = root.get<Graphic>()) graphic->setEnabled(on);
    for (const GameObject* child : root.children()) switchGraphics(*child, on);
}

// Relies on the order of children: child 1 of the root is the box, whose child 0 is the title and
// child 1 the body.
void openDialog(GameObject& root, std::string title, std::string message, int messageIndex) {
    const GameObject& box = root.child(1);
    box.child(0).get<Text>()->text = std::move(title);
    box.child(1).child(messageIndex).get<Text>()->text = std::move(message);
    openPanel(root);
}

/// What is typed while the message shows is not meant for a field behind it.
void showMessage(const Scene& scene, std::string title, std::string message) {
    if (const auto dialog = scene.find(messageDialogPath)) {
        scene.game().ui().select(nullptr);
        openDialog(*dialog, std::move(title), std::move(message));
    }
}

} // namespace tf
