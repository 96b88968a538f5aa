/*
 * Holds an on or off state that announces its changes, and brings the checkmark and padlock in
 * line with it in each late update.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/game_object.h"

namespace tf {

void Toggle::setOn(bool on) {
    if (std::exchange(on_, on) != on) onValueChanged.emit(on);
}

void Toggle::lateUpdate(float) {
    if (checkmark) checkmark->setActive(on_);
    if (padlock) padlock->setActive(!interactable);
}

} // namespace tf
