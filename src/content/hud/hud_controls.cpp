/*
 * Sets up the ways to steer a fighter by touch and by mouse. Each stick is a touch area over half
 * of the HUD with a visible ring in it, while the mouse works through an area over the whole.
 * Sticks, buttons and mouse meet in one ActionJoystick on the aim stick's area, so a click and a
 * finger end up at the same component.
 */
#include "content/hud/hud.h"
#include "content/hud/hud_widgets.h"
#include "content/ui/controls.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/joystick.h"
#include "fighter/control_scaler.h"
#include "fighter/mouse_stick.h"
#include "fighter/touch_controls.h"
#include "frontend/switch_text.h"
#include "shared/names.h"

namespace tf {
namespace {

constexpr Vec2 buttonSize{236, 88};
constexpr float buttonTextSize = theme::smallestText;
/// The buttons keep to the corner below the aim stick, out of the mouse's line of fire.
constexpr Vec2 buttonCorner{-16, 20};
constexpr float buttonGap = 8;
constexpr Vec2 reticleSize{56, 56};
constexpr int reticleOrder = 1;

/// A mouse and keys need none of the touch controls, so they come up with the first finger.
void showOnTouchOnly(GameObject& control) {
    control.add<CanvasGroup>().touchOnly = true;
}

Joystick& addStick(GameObject& hud, std::string_view name, Stick kind) {
    // The move stick listens from 0 to 0.5 of the width, the aim stick from 0.5 to 1, both over
    // the full height.
    const float from = kind == Stick::move ? 0.0f : 0.5f;
    GameObject& area = addTouchArea(hud, std::string(name), {{from, 0}, {from + 0.5f, 1}});
    auto& stick = area.add<Joystick>();
    stick.background = addStickRing(area, kind);
    // Relies on addStickRing making the knob the ring's first child.
    stick.handle = stick.background->object().child(0).get<RectTransform>();
    // The group goes on the ring and not on the area, which is thus not hidden along with it.
    showOnTouchOnly(stick.background->object());
    return stick;
}

Button& addActionButton(GameObject& hud, std::string name, int fromRight, ButtonLook look) {
    // Counts leftwards from the corner: button 0 sits at -16, button 1 at -16 - (236 + 8) = -260.
    const Vec2 offset = buttonCorner - Vec2(static_cast<float>(fromRight) * (buttonSize.x + buttonGap), 0);
    look.textSize = buttonTextSize;
    Button& button = addButton(hud, std::move(name), at(anchor::bottomRight, offset, buttonSize), look);
    showOnTouchOnly(button.object());
    return button;
}

Button& addGrappleSwitch(GameObject& hud, ActionJoystick& action) {
    Button& button = addActionButton(hud, "Grapple", 0, {"SHOOT", "retry", theme::orange});
    auto& label = button.object().add<SwitchText>();
    label.text = labelOf(button);
    label.grappling = action.grappling;
    button.onClick.connect(action, &ActionJoystick::Grapple);
    // A second listener on the same click, which keeps the caption's component informed of the
    // switch.
    button.onClick.connect(label, &SwitchText::ButtonClick);
    return button;
}

RectTransform& addReticle(GameObject& parent) {
    Image& reticle = addPicture(parent, "Reticle", at(anchor::centre, {}, reticleSize), Sprite("ui/reticle"));
    // Its own canvas, with a higher order, lifts the reticle over controls that are added after
    // the arena.
    reticle.object().add<Canvas>().sortOrder = reticleOrder;
    return *reticle.object().get<RectTransform>();
}

} // namespace

void addControls(GameObject& hud) {
    auto& mouse = addTouchArea(hud, "Arena", whole).add<MouseStick>();
    // The mouse's other two fields are filled further down, once the aim stick and the grapple
    // button exist.
    mouse.reticle = addReticle(mouse.object());

    Joystick& left = addStick(hud, "LeftJ", Stick::move);
    left.object().add<MovementJoyStick>().joystick = left;
    Joystick& right = addStick(hud, objects::actionStick, Stick::aim);
    auto& action = right.object().add<ActionJoystick>();
    action.joystick = right;

    auto& scaler = hud.add<ControlScaler>();
    scaler.move = left.background;
    scaler.gun = right.background;

    mouse.action = action;
    mouse.grappleSwitch = addGrappleSwitch(hud, action);
    addActionButton(hud, "Pickup", 1, {"PICK UP", "hand"}).onClick.connect(action, &ActionJoystick::Pickup);
}

} // namespace tf
