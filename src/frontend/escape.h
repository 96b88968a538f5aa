#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tf {

/// Asks whether to leave when the escape key is pressed.
class Escape final : public Component {
public:
    /// The dialog.
    Template escape;

    /// For a button in a match.
    void Esc();

private:
    void update(float dt) override;
    void askOn(GameObject& canvas);

    Ref<GameObject> previous_;
};

/// The ways out that a button can offer.
class QuitGame final : public Component {
public:
    void QuitGameMethod();
    void Home();
};

} // namespace tf
