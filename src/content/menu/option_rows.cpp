#include "content/menu/option_rows.h"

#include "frontend/player_identity.h"
#include "frontend/update_value.h"

namespace tf {

Button& addButtonRow(GameObject& body, Rows& rows, const std::string& caption) {
    return addButton(body, caption, addCaption(body, rows.next(), caption), {});
}

void addFullScreenRow(GameObject& body, Rows& rows) {
    Button& button = addButtonRow(body, rows, "Full screen");
    auto& value = button.object().add<UpdateValue>(UpdateValue::Role::fullScreen);
    value.text = labelOf(button);
    button.onClick.connect(value, &UpdateValue::SwitchFullScreen);
}

InputField& addNameRow(GameObject& body, Rows& rows) {
    return addField(body, "Name", addCaption(body, rows.next(), "Name"),
                    {.placeholder = "Your name", .maxLength = longestPlayerName});
}

} // namespace tf
