#include "fighter/update_keybind.h"

#include "engine/game.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

#include <algorithm>
#include <cctype>

namespace tf {
namespace {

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
    const auto binding = std::ranges::find(allKeyBindings, text->text, &KeyBinding::fieldText);
    if (binding == allKeyBindings.end()) return;
    binding->restore(prefs(), shared<SyncData>());
    text->text = keyName(shared<SyncData>().*binding->key);
}

void UpdateKeybind::update(float) {
    if (!updating || input().keyEvents().empty()) return;
    keycode = input().keyEvents().back().key;
    Clear();
}

Routine UpdateKeybind::rebind(KeyBinding binding) {
    keycode = Key::None;
    setUpdating(true);
    while (updating) co_await nextFrame();
    if (keycode == Key::None || keycode == Key::Escape) co_return;

    shared<SyncData>().*binding.key = keycode;
    binding.store(prefs(), shared<SyncData>());
    prefs().save();
    text->text = upperCase(keyName(keycode));
}

void UpdateKeybind::setUpdating(bool waiting) {
    updating = waiting;
    text->object().setActive(!waiting);
    placeHolder->setActive(waiting);
}

void KeyCaption::update(float) {
    const Key bound = shared<SyncData>().*binding_.key;
    if (std::exchange(shown_, bound) != bound) text->text = keyName(bound);
}

} // namespace tf
