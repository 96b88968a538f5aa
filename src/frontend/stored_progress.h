#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Shows the stored progress afresh whenever the store reads its file again, as when this game takes the
/// saving over from another one that bought and changed settings meanwhile: the balance, the shop's cards,
/// the maps and modes that can be chosen, the volumes, the display, the frame counter, the player's name, the
/// key bindings, the sticks and, in the menu, the match settings.
class StoredProgress final : public Component {
private:
    void start() override;
    void update(float dt) override;

    int reloadsShown_ = 0;
};

} // namespace tf
