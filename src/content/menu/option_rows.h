#pragma once

#include "content/ui/controls.h"

namespace tf {

// The rows that the settings pages and the pause menu are made of. Each control is named after its caption.

/// The button's label is left for whoever drives it.
Button& addButtonRow(GameObject& body, Rows& rows, const std::string& caption);
/// The display's settings, with the same words and controls wherever they are offered: on the settings page
/// and in the pause menu.
void addGraphicsRows(GameObject& body, Rows& rows);
inline constexpr int graphicsRowCount = 6;
inline constexpr float graphicsRowsHeight =
    graphicsRowCount * (theme::controlHeight + theme::gap) - theme::gap;
InputField& addNameRow(GameObject& body, Rows& rows);

/// Returns the value's label.
template <class Owner>
Text& addStepperRow(GameObject& body, Rows& rows, const std::string& caption, Owner& owner,
                    void (Owner::*down)(), void (Owner::*up)()) {
    const Stepper stepper = addStepper(body, caption, addCaption(body, rows.next(), caption), "");
    stepper.down.onClick.connect(owner, down);
    stepper.up.onClick.connect(owner, up);
    return stepper.value;
}

} // namespace tf
