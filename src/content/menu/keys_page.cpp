/*
 * Lays out the page for changing keys, two to a line, with a note above and a reminder of the
 * mouse controls below. The table keyRows drives it: each row names a binding and the
 * UpdateKeybind method that rebinds it. All the key fields share the one note at the top, so it is
 * made before them.
 */
#include "content/menu/pages.h"
#include "content/ui/controls.h"
#include "fighter/update_keybind.h"
#include "frontend/move_text_with_click.h"

namespace tf {
namespace {

struct KeyRow {
    KeyBinding binding;
    // Each key has its own method in UpdateKeybind, and the pointer lets one loop connect them
    // all.
    void (UpdateKeybind::*rebind)();
};

constexpr std::array keyRows{
    KeyRow{keyBindings::left, &UpdateKeybind::WrapperA},
    KeyRow{keyBindings::right, &UpdateKeybind::WrapperD},
    KeyRow{keyBindings::jump, &UpdateKeybind::WrapperSpace},
    KeyRow{keyBindings::crouch, &UpdateKeybind::WrapperS},
    KeyRow{keyBindings::pickUp, &UpdateKeybind::WrapperF},
    KeyRow{keyBindings::reload, &UpdateKeybind::WrapperR},
    KeyRow{keyBindings::inventory, &UpdateKeybind::WrapperI},
};

constexpr float hintHeight = 50;
constexpr float keyPadding = 14;
constexpr float keyLip = 8;

void addKeyField(GameObject& body, const Place& place, const KeyRow& row, Text& note) {
    const std::string action(row.binding.action);
    Image& cap = addSurface(body, action, addCaption(body, place, action), theme::keycap);
    cap.catchesPointer = true;
    GameObject& root = cap.object();
    root.add<MoveTextWithClick>();

    // The extra inset at the bottom keeps the text on the key's face, above its lip.
    const Place face = whole.inset(keyPadding, 0, keyPadding, keyLip);
    auto& field = root.add<UpdateKeybind>();
    field.text = addLabel(root, "Text", face, std::string(row.binding.fieldText), theme::entry);
    // Covers the whole key, with the prompt exactly where the key's own text is.
    field.placeHolder = addSurface(root, "Waiting", whole, theme::keycap, theme::gold).object();
    addLabel(*field.placeHolder, "Text", face, "Press a key", theme::entry);
    field.note = note;
    field.onSelect.connect(field, row.rebind);
}

} // namespace

void buildKeysPage(GameObject& body) {
    Rows rows;
    Text& note = addLabel(body, "Hint", rows.next(hintHeight), "Click a key to change it.", theme::note);
    Place line;
    for (int index = 0; const KeyRow& row : keyRows) {
        // Index 0 starts a line and index 1 joins it. The seven keys make four lines, with the
        // last key alone on the left.
        const int column = index++ % 2;
        if (column == 0) line = rows.next();
        addKeyField(body, line.column(column, 2).inset(theme::gap, 0, 0, 0), row, note);
    }
    GameObject& well = addSurface(body, "Mouse", rows.rest(), theme::well).object();
    addLabel(well, "Text", whole.inset(theme::gap),
             "The mouse aims. Its left button fires, and its right one holds the grapple.\n"
             "The wheel and the keys 1 to 4 switch weapons.",
             theme::note.wrapped());
}

} // namespace tf
