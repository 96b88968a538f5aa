#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Marks a button that the escape key presses, whenever the pointer could.
class CancelButton final : public Component {};

/// Restores the player's settings when a scene starts, and owns the escape key: a press backs out of whatever
/// is on top, and only where there is nothing to back out of opens or closes the pause menu.
///
/// The pause panel is its last child: the only one in a match, and the second in the menu.
class EscMenu final : public Component {
public:
    /// Hidden while the pause menu is open.
    Ref<GameObject> escMenu;
    /// The pause menu is open.
    bool state = false;
    /// Asks for it to be opened or closed.
    bool esc = false;

    /// The settings that the store holds, the match settings too outside a match.
    void restoreSettings();

private:
    void start() override;
    void update(float dt) override;

    bool inMatch() const;
    void restoreMatchSettings();
    bool pressCancelButton();
    void toggle();
    void holdFighter();
};

} // namespace tf
