/*
 * Edits the layout of the on-screen sticks and keeps it in the preferences. ControlSettings
 * handles size and stick type, while a MoveJoystick on each preview handles its place; both go
 * through the shared StickLayout objects. The previews can be dragged only while their canvas
 * groups are interactable, which setMoving switches.
 */
#include "fighter/control_settings.h"

#include "engine/game.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "fighter/stick_layout.h"

#include <array>
#include <cmath>
#include <limits>

namespace tf {
namespace {

constexpr float smallestScale = 0.2f;
constexpr float largestScale = 2.5f;
constexpr int tenthsInOne = 10;

int toTenths(float scale) {
    // Rounds to whole tenths, so that repeated steps of 0.1 do not pile up float error. A plain
    // cast could turn 15.99 into 15. At the top, 2.5 + 0.1 is clamped back to 2.5 and gives 25.
    return static_cast<int>(std::nearbyint(std::clamp(scale, smallestScale, largestScale) * tenthsInOne));
}

void showScale(Text& label, float scale) {
    // A whole number is shown without a decimal: 16 tenths read "1.6", 20 read "2".
    const auto [whole, tenths] = std::div(toTenths(scale), tenthsInOne);
    label.text = std::to_string(whole) + (tenths == 0 ? "" : "." + std::to_string(tenths));
}

void setScale(const StickLayout& layout, RectTransform& ring, Text& label, float scale) {
    layout.setScale(ring, static_cast<float>(toTenths(scale)) / tenthsInOne);
    showScale(label, scale);
}

} // namespace

void ControlSettings::start() {
    showStored();
}

void ControlSettings::showStored() {
    showScale(*scaleMove, moveStickLayout.restoreScale(*move, firstScale));
    showScale(*scaleGun, gunStickLayout.restoreScale(*gun, firstScale));
    // This also writes the value just read back to the store, as setFloating both stores and
    // shows.
    setFloating(restoreFloating(*this));
    setMoving(false);
}

void ControlSettings::MoveScale(float amount) {
    // The step starts from the stored scale, not from the ring or its label.
    setScale(moveStickLayout, *move, *scaleMove, prefs().getFloat(moveStickLayout.scaleKey) + amount);
    prefs().save();
}

void ControlSettings::GunScale(float amount) {
    setScale(gunStickLayout, *gun, *scaleGun, prefs().getFloat(gunStickLayout.scaleKey) + amount);
    prefs().save();
}

void ControlSettings::FixedFloating() {
    setFloating(!restoreFloating(*this));
    prefs().save();
}

void ControlSettings::Reset() {
    setFloating(false);
    setScale(moveStickLayout, *move, *scaleMove, firstScale);
    setScale(gunStickLayout, *gun, *scaleGun, firstScale);
    for (const Ref<CanvasGroup>& group : {moveCanvas, gunCanvas})
        group->object().child(0).get<MoveJoystick>()->UpdatePos();
    prefs().save();
}

void ControlSettings::setFloating(bool floating) {
    storeFloating(*this, floating);
    fixedFloating->text = floating ? "Floating" : "Fixed";
    typeHint->text = floating ? floatingHint : fixedHint;
}

void ControlSettings::setMoving(bool on) {
    moving = on;
    moveSticks->text = on ? "Tap to confirm" : "Move sticks";
    for (const Ref<CanvasGroup>& group : {moveCanvas, gunCanvas})
        group->interactable = group->catchesPointer = on;
}

void MoveJoystick::start() {
    showStored();
}

void MoveJoystick::showStored() {
    // The store is written only if it held no place, and then only for the move stick.
    if (!layout().restorePlace(ring()) && isMoveJoystick) layout().storePlace(ring());
}

void MoveJoystick::UpdatePos() {
    ring().setOffset(layout().home);
    layout().storePlace(ring());
}

void MoveJoystick::OnPointerDrag(const Pointer& pointer) {
    const Vec2 screen = game().ui().screenSize();
    const float middle = std::floor(screen.x / 2);
    // The halves meet at a whole pixel. On a screen 1921 wide the move stick gets x from 0 to 960
    // and the gun stick 960 to 1921. A pointer beyond its half drags the ring only as far as the
    // border.
    const Rect half = isMoveJoystick ? Rect{{0, 0}, {middle, screen.y}} : Rect{{middle, 0}, screen};
    ring().setScreenPosition(clearOfPanel(glm::clamp(pointer.position, half.min, half.max), half));
    layout().storePlace(ring());
}

/// A stick on the panel would hide its labels, so it goes to the nearest place beside the panel that its half
/// of the screen allows. Where there is none it stays under the finger.
Vec2 MoveJoystick::clearOfPanel(Vec2 centre, const Rect& allowed) const {
    if (!panel) return centre;
    const Rect box = panel->frame().area;
    // Growing the panel by half the ring's size lets a test of the centre stand for the whole
    // ring. With a panel from x 100 to 300 and a ring 40 wide, centres between 80 and 320 are
    // blocked. The comparisons are strict, so a ring moved to exactly 80 counts as clear.
    const Vec2 reach = ring().frame().area.size() / 2.0f;
    const Rect blocked{box.min - reach, box.max + reach};
    const bool onPanel = centre.x > blocked.min.x && centre.x < blocked.max.x && centre.y > blocked.min.y &&
                         centre.y < blocked.max.y;
    if (!onPanel) return centre;
    // One candidate straight out from the centre for each side of the panel: left, right, then the
    // two in y. On a tie the earlier one wins.
    const std::array beside{Vec2{blocked.min.x, centre.y}, Vec2{blocked.max.x, centre.y},
                            Vec2{centre.x, blocked.min.y}, Vec2{centre.x, blocked.max.y}};
    Vec2 best = centre;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Vec2 place : beside)
        if (allowed.contains(place) && glm::distance(place, centre) < nearest) {
            nearest = glm::distance(place, centre);
            best = place;
        }
    return best;
}

const StickLayout& MoveJoystick::layout() const {
    return isMoveJoystick ? moveStickLayout : gunStickLayout;
}

RectTransform& MoveJoystick::ring() const {
    return *object().get<RectTransform>();
}

} // namespace tf
