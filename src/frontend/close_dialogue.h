#pragma once

#include "engine/scene/component.h"

namespace tf {

/// What a dialog's buttons can do to it.
class CloseDialogue final : public Component {
public:
    /// The dialog's root.
    Ref<GameObject> parent;

    void Hide();
    /// Hides it, and removes it once it has gone.
    void Destroy();
    /// Leaves the game that is hosted or joined, which loads the menu afresh.
    void Reload();
};

} // namespace tf
