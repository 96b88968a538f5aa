/*
 * Builds buttons, steppers, text fields and toggles from plain widgets, surfaces and labels.
 * Bigger controls reuse smaller ones: a stepper is two buttons around a label, and a button is a
 * surface with a face that is then made pressable. Buttons and toggles share addClick, which lets
 * the image take the pointer and names the part that sinks. The order of children matters, because
 * the label of a button is found as child 0.
 */
#include "content/ui/controls.h"

#include "engine/ui/canvas.h"
#include "frontend/locked_note.h"
#include "frontend/move_text_with_click.h"

namespace tf {
namespace {

/// The button's thick lower edge, which is not part of its face.
constexpr float buttonLip = 10;
constexpr float buttonPadding = 22;
constexpr float iconPerTextSize = 1.4f;
constexpr float iconGap = 10;
constexpr float fieldPadding = 24;
constexpr float tickBoxSize = 64;
constexpr Vec2 caretSize{4, 46};
constexpr Color placeholderColor{0.45f, 0.43f, 0.52f, 1};

Place squareAt(Vec2 point, float side, float inward = 0) {
    // `inward` points away from the nearer side: 10 shifts a square by +10 at the left edge, by
    // -10 at the right edge, and not at all in the middle.
    return at(point, {inward * (1 - 2 * point.x), 0}, Vec2(side));
}

void addFace(GameObject& button, const ButtonLook& look) {
    const float iconSize = look.textSize * iconPerTextSize;
    const bool both = !look.icon.empty() && !look.label.empty();
    // With text size 40 the icon is 56 wide and needs 66 of room, so the label starts at 22 + 66 =
    // 88. The icon is then set 66 to the left of that, from 22 to 78, which leaves the gap of 10.
    const float iconRoom = both ? iconSize + iconGap : 0;
    const Place face = whole.inset(buttonPadding + iconRoom, 0, buttonPadding, buttonLip);
    // The label is made even if its text is empty, since it carries the icon and is the part that
    // sinks.
    GameObject& label =
        addLabel(button, "Label", face, look.label, theme::label.sized(look.textSize)).object();
    if (look.icon.empty()) return;
    addIcon(label, squareAt(both ? anchor::left : anchor::centre, iconSize, -iconRoom), look.icon);
}

void addClick(GameObject& object, Ref<RectTransform> sinking) {
    // An object without an Image is let through here, but then nothing is set to catch the
    // pointer, so the Image has to be added beforehand.
    if (const auto image = object.get<Image>()) image->catchesPointer = true;
    object.add<MoveTextWithClick>().rectTransform = sinking;
}

} // namespace

Button& makeButton(GameObject& object, const ButtonLook& look) {
    // The surface comes before makePressable, which looks for its Image. The object should have no
    // children yet, or child 0 would not be the label.
    makeSurface(object, theme::button, look.color);
    addFace(object, look);
    Button& button = makePressable(object, object.child(0).get<RectTransform>());
    button.pressedSprite = Sprite("ui/button_down");
    return button;
}

Button& addButton(GameObject& parent, std::string name, const Place& place, const ButtonLook& look) {
    return makeButton(addWidget(parent, std::move(name), place), look);
}

Text& labelOf(Button& button) {
    return *button.object().child(0).get<Text>();
}

Button& makePressable(GameObject& object, Ref<RectTransform> sinking) {
    addClick(object, sinking);
    return object.add<Button>();
}

Stepper addStepper(GameObject& parent, std::string name, const Place& place, std::string value) {
    constexpr float side = theme::controlHeight;
    constexpr float wellInset = 8;
    GameObject& root = addWidget(parent, std::move(name), place);
    const Place middle = whole.inset(side + iconGap, wellInset, side + iconGap, wellInset);
    addSurface(root, "Well", middle, theme::well);
    const auto addStep = [&root](std::string step, float end, std::string_view icon) -> Button& {
        // `end` is 0 for the left edge and 1 for the right. The button is pinned there, as wide as
        // a control is high, and stretches over the full height of the stepper.
        return addButton(root, std::move(step), {{end, 0}, {end, 1}, {end, 0.5f}, {}, {side, 0}},
                         {.icon = icon});
    };
    // Braced values are evaluated from left to right, so the children are made in the order Down,
    // Value, Up, after the well.
    return {addStep("Down", 0, "minus"),
            addLabel(root, "Value", middle.inset(iconGap, 0, iconGap, 0), std::move(value)),
            addStep("Up", 1, "plus")};
}

InputField& addField(GameObject& parent, std::string name, const Place& place, const FieldLook& look) {
    Image& surface = addSurface(parent, std::move(name), place, theme::field);
    surface.catchesPointer = true;
    GameObject& root = surface.object();
    const Place line = whole.inset(fieldPadding, 0, fieldPadding, 0);
    const TextLook letters = theme::entry.left();

    auto& field = root.add<InputField>();
    field.placeholder =
        addLabel(root, "Placeholder", line, look.placeholder, letters.tinted(placeholderColor)).object();
    field.label = addLabel(root, "Text", line, "", letters);
    field.label->minScale = 1;
    GameObject& caret = addWidget(field.label->object(), "Caret", at(anchor::left, {}, caretSize));
    caret.add<Image>().color = theme::ink;
    field.caret = caret.get<RectTransform>();
    field.highlight = addSurface(root, "Highlight", whole, theme::frame, theme::gold).object();
    field.maxLength = look.maxLength;
    field.digitsOnly = look.digitsOnly;
    // The text is set last, when the label that shows it and the limits on length and digits are
    // in place.
    field.setText(look.text);
    return field;
}

Toggle& makeToggle(GameObject& object, GameObject& box) {
    constexpr float tickInset = 4;
    makeSurface(box, theme::card, theme::hollow);
    // The whole object takes the press, but only the box sinks.
    addClick(object, box.get<RectTransform>());

    auto& toggle = object.add<Toggle>();
    toggle.checkmark = addSurface(box, "Ticked", whole, theme::card, theme::green).object();
    addIcon(*toggle.checkmark, whole.inset(tickInset), "check");
    // The padlock hangs from the box and not from the checkmark, so it does not vanish with the
    // checkmark when the toggle is off.
    toggle.padlock = addIcon(box, whole.inset(tickInset), "lock").object();
    return toggle;
}

Toggle& addToggle(GameObject& parent, std::string name, const Place& place, std::string label, bool on) {
    GameObject& root = addTouchArea(parent, std::move(name), place);
    Toggle& toggle = makeToggle(root, addWidget(root, "Box", squareAt(anchor::left, tickBoxSize)));
    addLabel(root, "Label", whole.inset(tickBoxSize + theme::gap, 0, 0, 0), std::move(label),
             theme::body.left());
    // The state is set after makeToggle has supplied the checkmark that displays it.
    toggle.setOn(on);
    return toggle;
}

void explainLock(Selectable& control, RectTransform& padlock, std::string why) {
    // The note sits on the control's own object, so each control keeps its own reason and padlock.
    auto& note = control.object().add<LockedNote>();
    note.padlock = padlock;
    note.why = std::move(why);
    control.onLockedPress.connect(note, &LockedNote::Explain);
}

} // namespace tf
