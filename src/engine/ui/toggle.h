#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/selectable.h"

namespace tf {

class Toggle final : public Selectable {
public:
    /// Fires on every change, also one made in code.
    Signal<bool> onValueChanged;
    /// Active while the toggle is on.
    Ref<GameObject> checkmark;
    /// Active while the toggle is not interactable, if there is one.
    Ref<GameObject> padlock;

    bool isOn() const { return on_; }
    void setOn(bool on);

    void OnPointerClick(const Pointer&) override { setOn(!on_); }

private:
    void lateUpdate(float dt) override;

    bool on_ = false;
};

} // namespace tf
