#include "frontend/close_dialogue.h"

#include "engine/scene/scene.h"
#include "frontend/panels.h"

namespace tf {

void CloseDialogue::Hide() {
    closePanel(*parent);
}

void CloseDialogue::Destroy() {
    constexpr float removalDelay = 1;
    Hide();
    parent->destroy(removalDelay);
}

void CloseDialogue::Reload() {
    scene().load("Lobby");
}

} // namespace tf
