#include "content/hud/hud.h"
#include "content/hud/hud_widgets.h"
#include "content/ui/controls.h"
#include "engine/ui/joystick.h"
#include "fighter/control_scaler.h"
#include "fighter/mouse_stick.h"
#include "fighter/touch_controls.h"
#include "frontend/switch_text.h"
#include "shared/names.h"

namespace tf {
namespace {

constexpr Vec2 buttonSize{270, theme::controlHeight};
constexpr float buttonTextSize = 32;
/// The first button's height above the bottom edge, clear of the aim stick.
constexpr float buttonRise = 430;
constexpr Vec2 reticleSize{56, 56};

Joystick& addStick(GameObject& hud, std::string_view name, Stick kind) {
    const float from = kind == Stick::move ? 0.0f : 0.5f;
    GameObject& area = addTouchArea(hud, std::string(name), {{from, 0}, {from + 0.5f, 1}});
    auto& stick = area.add<Joystick>();
    stick.background = addStickRing(area, kind);
    stick.handle = stick.background->object().child(0).get<RectTransform>();
    return stick;
}

Button& addActionButton(GameObject& hud, std::string name, int row, ButtonLook look) {
    const float rise = buttonRise + static_cast<float>(row) * (buttonSize.y + theme::gap);
    look.textSize = buttonTextSize;
    return addButton(hud, std::move(name), at(anchor::bottomRight, {-theme::margin, rise}, buttonSize), look);
}

Button& addGrappleSwitch(GameObject& hud, ActionJoystick& action) {
    Button& button = addActionButton(hud, "Grapple", 0, {"SHOOT", "retry", theme::orange});
    auto& label = button.object().add<SwitchText>();
    label.text = labelOf(button);
    label.grappling = action.grappling;
    button.onClick.connect(action, &ActionJoystick::Grapple);
    button.onClick.connect(label, &SwitchText::ButtonClick);
    return button;
}

RectTransform& addReticle(GameObject& parent) {
    Image& reticle = addPicture(parent, "Reticle", at(anchor::centre, {}, reticleSize), Sprite("ui/reticle"));
    return *reticle.object().get<RectTransform>();
}

} // namespace

void addControls(GameObject& hud) {
    auto& mouse = addTouchArea(hud, "Arena", whole).add<MouseStick>();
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
