#pragma once

#include "content/ui/widgets.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

#include <vector>

namespace tf {

struct ButtonLook {
    std::string label;
    /// One of art/ui/icons: left of the label, or in the middle if there is none.
    std::string_view icon;
    Color color = theme::blue;
    float textSize = theme::label.font.size;
};

/// A chunky button that clicks and sinks. Its object has the Image and the MoveTextWithClick; child 0 is the
/// label, which is what sinks, and the icon is the label's child.
Button& makeButton(GameObject& object, const ButtonLook& look);
Button& addButton(GameObject& parent, std::string name, const Place& place, const ButtonLook& look);
Text& labelOf(Button& button);

/// Makes an object that has an Image pressable, with the click sound; `sinking` may be empty. For cards and
/// slots.
Button& makePressable(GameObject& object, Ref<RectTransform> sinking);

struct Stepper {
    Button& down;
    Text& value;
    Button& up;
};

/// A value between a minus and a plus button, named "Down", "Value" and "Up".
Stepper addStepper(GameObject& parent, std::string name, const Place& place, std::string value);

struct FieldLook {
    std::string placeholder;
    std::string text;
    /// In characters.
    std::size_t maxLength = 32;
    bool digitsOnly = false;
};

InputField& addField(GameObject& parent, std::string name, const Place& place, const FieldLook& look);

/// Makes an object that has an Image a toggle. `box`, a bare widget somewhere below it, becomes its tick box.
Toggle& makeToggle(GameObject& object, GameObject& box);
/// A press on the control while it is locked shakes its padlock and gives the menu's note `why`.
void explainLock(Selectable& control, RectTransform& padlock, std::string why);
/// A tick box with its label, all of it pressable. It shows a padlock while it is not interactable.
Toggle& addToggle(GameObject& parent, std::string name, const Place& place, std::string label, bool on);

} // namespace tf
