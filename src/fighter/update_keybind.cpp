/*
 * Lets a field of the key page wait for a key and store it as a binding. `rebind` is a coroutine
 * that waits while `updating` holds; `update` catches the key and clears the selection, and the
 * deselection resets `updating`, which lets the coroutine go on. The bindings in force are members
 * of the shared SyncData record, which KeyCaption also reads, and each change is copied from there
 * to the preferences.
 */
#include "fighter/update_keybind.h"

#include "engine/game.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace tf {
namespace {

// std::toupper is undefined for negative values other than EOF, which a plain char can hold, hence
// the cast to unsigned char.
std::string upperCase(std::string name) {
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return name;
}

} // namespace

void UpdateKeybind::Clear() {
    game().ui().select(nullptr);
}

void UpdateKeybind::start() {
    setUpdating(false);
    // The search has to come before the label is overwritten below, since the label's first text
    // identifies the binding. If nothing matches, `binding_` stays null and the label stays as it
    // is.
    const auto binding = std::ranges::find(allKeyBindings, text->text, &KeyBinding::fieldText);
    if (binding == allKeyBindings.end()) return;
    binding_ = binding->key;
    binding->restore(prefs(), shared<SyncData>());
    text->text = keyName(shared<SyncData>().*binding->key);
}

void UpdateKeybind::update(float) {
    if (!updating || input().keyEvents().empty()) return;
    // When several keys arrive in one frame, the last one counts.
    keycode = input().keyEvents().back().key;
    Clear();
}

Routine UpdateKeybind::rebind(KeyBinding binding) {
    // Resetting the key first lets a wait that ends by a press elsewhere be recognised below: no
    // key was caught, so nothing changes.
    keycode = Key::None;
    setUpdating(true);
    while (updating) co_await nextFrame();
    if (keycode == Key::None || keycode == Key::Escape) co_return;
    if (choosesSlot(keycode)) {
        note->text = fmt::format("{} chooses a weapon slot. Pick another key for {}.", keyName(keycode),
                                 binding.action);
        co_return;
    }

    SyncData& record = shared<SyncData>();
    // The record holds the new key before the search runs, so the search must leave out this
    // binding or it would find itself. Example: with left on A and right on D, pressing D for left
    // makes `left` A, finds right, and hands A to it.
    const Key left = std::exchange(record.*binding.key, keycode);
    const auto other = std::ranges::find_if(allKeyBindings, [&](const KeyBinding& candidate) {
        return candidate.key != binding.key && record.*candidate.key == keycode;
    });
    if (other != allKeyBindings.end())
        swap(binding, *other, left);
    else
        note->text = fmt::format("{} is now {}.", keyName(keycode), binding.action);
    binding.store(prefs(), record);
    prefs().save();
    text->text = upperCase(keyName(keycode));
}

void UpdateKeybind::swap(const KeyBinding& binding, const KeyBinding& other, Key left) {
    shared<SyncData>().*other.key = left;
    other.store(prefs(), shared<SyncData>());
    show(other, left);
    note->text = fmt::format("{} is now {}, and {} moved to {}.", keyName(keycode), binding.action,
                             other.action, keyName(left));
}

void UpdateKeybind::show(const KeyBinding& binding, Key key) const {
    // Compares member pointers, so it reaches the field that edits this binding, whatever its
    // label reads now.
    for (const Ref<UpdateKeybind>& field : scene().all<UpdateKeybind>())
        if (field->binding_ == binding.key) field->text->text = upperCase(keyName(key));
}

void UpdateKeybind::setUpdating(bool waiting) {
    updating = waiting;
    text->object().setActive(!waiting);
    placeHolder->setActive(waiting);
}

void KeyCaption::update(float) {
    const Key bound = shared<SyncData>().*binding_.key;
    // The text is rebuilt only in a frame where the bound key differs from the one last shown.
    if (std::exchange(shown_, bound) != bound) text->text = keyName(bound);
}

} // namespace tf
