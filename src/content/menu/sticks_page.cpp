/*
 * Builds the page that sets the size, type and position of the two on-screen sticks. A
 * ControlSettings on the body receives the presses and keeps references to the labels and previews
 * that it has to change. The previews hang from the page object above the body, which lets them
 * cover the whole screen rather than the settings box.
 */
#include "content/hud/hud_widgets.h"
#include "content/menu/pages.h"
#include "content/ui/controls.h"
#include "engine/ui/canvas_group.h"
#include "fighter/control_settings.h"

namespace tf {
namespace {

/// The preview lies on the whole screen, where the stick will be in a match.
CanvasGroup& addPreview(GameObject& page, std::string name, Stick stick) {
    GameObject& layer = addWidget(page, std::move(name), whole);
    GameObject& ring = addStickRing(layer, stick).object();
    ring.setLocalScale({Vec2(ControlSettings::firstScale), 1});
    // The comparison is made before the assignment, so the flag is true for the move stick and
    // false for the aim stick.
    ring.add<MoveJoystick>().isMoveJoystick = stick == Stick::move;
    return layer.add<CanvasGroup>();
}

void addPreviews(GameObject& page, ControlSettings& settings) {
    settings.moveCanvas = addPreview(page, "MovePreview", Stick::move);
    settings.gunCanvas = addPreview(page, "AimPreview", Stick::aim);
    // The first child of each preview layer is its ring, so nothing may be added to a layer ahead
    // of it. The page's "Box" must already exist here, since both rings are given its rectangle.
    for (const Ref<CanvasGroup>& preview : {settings.moveCanvas, settings.gunCanvas})
        preview->object().child(0).get<MoveJoystick>()->panel = page.find("Box")->get<RectTransform>();
    settings.move = settings.moveCanvas->object().child(0).get<RectTransform>();
    settings.gun = settings.gunCanvas->object().child(0).get<RectTransform>();
}

void addSizes(GameObject& body, Rows& rows, ControlSettings& settings) {
    const Stepper move = addStepper(body, "MoveSize", addCaption(body, rows.next(), "Move stick size"), "");
    move.down.onClick.connect(settings, &ControlSettings::MoveScaleDown);
    move.up.onClick.connect(settings, &ControlSettings::MoveScaleUp);
    settings.scaleMove = move.value;

    const Stepper aim = addStepper(body, "AimSize", addCaption(body, rows.next(), "Aim stick size"), "");
    aim.down.onClick.connect(settings, &ControlSettings::GunScaleDown);
    aim.up.onClick.connect(settings, &ControlSettings::GunScaleUp);
    settings.scaleGun = aim.value;
}

} // namespace

void buildSticksPage(GameObject& body) {
    // The body must sit exactly two levels below the page object; the previews, the search for
    // "Box" and the search for the tab bar all start from there.
    GameObject& page = *body.parent()->parent();
    auto& settings = body.add<ControlSettings>();
    addPreviews(page, settings);

    Rows rows;
    addSizes(body, rows, settings);
    Button& type = addButton(body, "Type", addCaption(body, rows.next(), "Stick type"), {"Fixed"});
    type.onClick.connect(settings, &ControlSettings::FixedFloating);
    settings.fixedFloating = labelOf(type);
    Button& move = addButton(body, "Move", addCaption(body, rows.next(), "Position"),
                             {"Move sticks", "hand", theme::orange});
    move.onClick.connect(settings, &ControlSettings::Move);
    settings.moveSticks = labelOf(move);

    // Takes the remaining height less one control and a gap, which keeps the hint clear of the
    // Reset button at the bottom.
    settings.typeHint =
        addLabel(body, "Hint", rows.rest(theme::controlHeight + theme::gap), "", theme::note.wrapped());
    addButton(body, "Reset", fromBottom(0, theme::controlHeight).column(1, 3), {"Reset", "retry", theme::red})
        .onClick.connect(settings, &ControlSettings::Reset);

    // A press on another tab also ends the moving of the sticks. Only buttons that exist by now
    // are connected, so the "SettingsMinor" bar must be complete before this page is built.
    for (const Ref<Button>& tab : page.parent()->find("SettingsMinor")->allBelow<Button>())
        tab->onClick.connect(settings, &ControlSettings::CloseMove);
}

} // namespace tf
