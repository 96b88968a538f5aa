/*
 * Builds the caption-and-control rows for the display settings and the player's name. Each row
 * takes the next place from the caller's Rows, so the order of calls is the order on screen. A row
 * that changes a setting also adds a component, hands it the label it writes to and connects the
 * clicks to its methods.
 */
#include "content/menu/option_rows.h"

#include "frontend/frame_counter.h"
#include "frontend/player_identity.h"
#include "frontend/set_options.h"
#include "frontend/update_value.h"

namespace tf {

// The look is left empty, so the caption names the button and stands beside it, while the button
// itself shows no words until a component writes to its label.
Button& addButtonRow(GameObject& body, Rows& rows, const std::string& caption) {
    return addButton(body, caption, addCaption(body, rows.next(), caption), {});
}

namespace {

using Role = UpdateValue::Role;

/// The common shapes from 16:9 to 4:3, smallest first; the stepper also ends on the screen's own size.
const std::vector<PixelSize> offeredResolutions{{960, 540},  {1024, 768},  {1280, 720},  {1366, 768},
                                                {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};

// The component goes on the body itself, not on the row, so one body carries several UpdateValue
// components that differ by role.
UpdateValue& addValue(GameObject& body, Rows& rows, const std::string& caption, Role role,
                      void (UpdateValue::*down)(), void (UpdateValue::*up)()) {
    auto& value = body.add<UpdateValue>(role);
    value.text = addStepperRow(body, rows, caption, value, down, up);
    return value;
}

void addFullScreenRow(GameObject& body, Rows& rows) {
    Button& button = addButtonRow(body, rows, "Full screen");
    auto& value = button.object().add<UpdateValue>(Role::fullScreen);
    value.text = labelOf(button);
    button.onClick.connect(value, &UpdateValue::SwitchFullScreen);
}

// Returns the component because the caller must still mark which switch it is, by setting isVsync
// or isAA.
SetOptions& addSwitch(GameObject& body, Rows& rows, const std::string& caption, void (SetOptions::*flip)()) {
    Button& button = addButtonRow(body, rows, caption);
    auto& option = button.object().add<SetOptions>();
    option.text = labelOf(button);
    button.onClick.connect(option, flip);
    return option;
}

void addFrameCounterRow(GameObject& body, Rows& rows) {
    Button& button = addButtonRow(body, rows, "Frame counter");
    auto& counter = button.object().add<ShowFPS>();
    counter.text = labelOf(button);
    button.onClick.connect(counter, &ShowFPS::FPSSwitch);
}

} // namespace

// Adds six rows. Keep graphicsRowCount in the header equal to that number, since page heights are
// worked out from it.
void addGraphicsRows(GameObject& body, Rows& rows) {
    addValue(body, rows, "Resolution", Role::resolution, &UpdateValue::ResDown, &UpdateValue::ResUp)
        .resolutions = offeredResolutions;
    addFullScreenRow(body, rows);
    addValue(body, rows, "Frame rate", Role::frameRate, &UpdateValue::FrameRateDown,
             &UpdateValue::FrameRateUp);
    addSwitch(body, rows, "Vertical sync", &SetOptions::Vsync).isVsync = true;
    addSwitch(body, rows, "Anti-aliasing", &SetOptions::AA).isAA = true;
    addFrameCounterRow(body, rows);
}

// Connects nothing: the caller attaches its own handler for the end of editing.
InputField& addNameRow(GameObject& body, Rows& rows) {
    return addField(body, "Name", addCaption(body, rows.next(), "Name"),
                    {.placeholder = "Your name", .maxLength = longestPlayerName});
}

} // namespace tf
