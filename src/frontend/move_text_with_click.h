#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_receiver.h"

#include <optional>

namespace tf {

class AudioSource;
class RectTransform;

/// Makes a press felt: it clicks, and part of the button sinks while it is held.
class MoveTextWithClick final : public Component, public PointerReceiver {
public:
    /// The part that sinks, if any.
    Ref<RectTransform> rectTransform;
    /// In pixels of a screen that is 1080 high.
    float amountDown = 5;
    /// In pixels of this screen, as of the last press.
    float amountDownScaled = 0;
    /// Presses neither click nor sink.
    bool disabled = false;
    /// The main camera's, unless one is set.
    Ref<AudioSource> audioSource;

    /// To follow a change of `disabled`: a disabled button looks pressed.
    void Disable();
    void Enable();

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { Enable(); }

private:
    void start() override;
    void click();
    void sink();

    /// Set while it is sunk, so that it always comes back to the same place.
    std::optional<Vec2> restingOffset_;
};

} // namespace tf
