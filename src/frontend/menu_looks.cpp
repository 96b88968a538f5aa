/*
 * Colours tabs from their page's state, and drives a pose function from 0 to 1 after each
 * activation.
 */
#include "frontend/menu_looks.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "frontend/panels.h"

namespace tf {

void TabHighlight::lateUpdate(float) {
    object().get<Image>()->color = page->isOpen() ? openColor : closedColor;
}

void PopIn::switchedOn() {
    time_ = 0;
    // Poses at once, without waiting for the first late update.
    pose(0);
}

void PopIn::lateUpdate(float dt) {
    // Also keeps a zero duration from reaching the division.
    if (time_ >= duration) return;
    time_ += dt;
    pose(std::min(time_ / duration, 1.0f));
}

} // namespace tf
