#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_receiver.h"

#include <string_view>

namespace tf {

class CanvasGroup;
class RectTransform;
class Text;
struct StickLayout;

/// The page on which the player sizes and places the on-screen sticks.
class ControlSettings final : public Component {
public:
    /// The size of the sticks until the player chooses one, and after a reset.
    static constexpr float firstScale = 1.5f;
    static constexpr std::string_view fixedHint = "A fixed stick stays where it is drawn.";
    static constexpr std::string_view floatingHint =
        "A floating stick jumps to wherever your thumb comes down.";

    Ref<Text> scaleMove;
    Ref<Text> scaleGun;
    /// The previews.
    Ref<RectTransform> move;
    Ref<RectTransform> gun;
    Ref<Text> fixedFloating;
    /// Says what the stick type that is shown does.
    Ref<Text> typeHint;
    /// The label of the button that calls `Move`.
    Ref<Text> moveSticks;
    /// The first child of each is a preview, with its MoveJoystick.
    Ref<CanvasGroup> moveCanvas;
    Ref<CanvasGroup> gunCanvas;

    void MoveScale(float amount);
    void GunScale(float amount);
    void MoveScaleUp() { MoveScale(scaleStep); }
    void MoveScaleDown() { MoveScale(-scaleStep); }
    void GunScaleUp() { GunScale(scaleStep); }
    void GunScaleDown() { GunScale(-scaleStep); }
    void FixedFloating();
    /// Lets the previews be dragged, or locks them again.
    void Move() { setMoving(!moving); }
    void CloseMove() { setMoving(false); }
    void Reset();
    /// The sizes and stick type that the store holds, as when the page opens.
    void showStored();

private:
    static constexpr float scaleStep = 0.1f;

    void start() override;

    void setFloating(bool floating);
    void setMoving(bool on);

    bool moving = false;
};

/// The preview of a stick, which can be dragged about its own half of the screen.
class MoveJoystick final : public Component, public PointerReceiver {
public:
    bool isMoveJoystick = false;
    /// The settings panel, whose labels a stick must not be left on.
    Ref<RectTransform> panel;

    /// Back to its default place.
    void UpdatePos();
    /// The place that the store holds, as when the page opens.
    void showStored();

    void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
    void OnPointerDrag(const Pointer& pointer) override;

private:
    void start() override;

    const StickLayout& layout() const;
    RectTransform& ring() const;
    Vec2 clearOfPanel(Vec2 centre, const Rect& allowed) const;
};

} // namespace tf
