/*
 * Closes a dialog's panel or stops the network session.
 */
#include "frontend/close_dialogue.h"

#include "engine/net/network.h"
#include "engine/scene/game_object.h"
#include "frontend/panels.h"

namespace tf {

void CloseDialogue::Hide() {
    closePanel(*parent);
}

void CloseDialogue::Destroy() {
    constexpr float removalDelay = 1;
    // Closing comes first, and the delay keeps the object in existence while the panel goes.
    Hide();
    parent->destroy(removalDelay);
}

void CloseDialogue::Reload() {
    network().stop();
}

} // namespace tf
