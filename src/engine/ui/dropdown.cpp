/*
 * Shows the chosen option in the caption and opens the list on a click; choosing an entry closes
 * it again.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace tf {

void Dropdown::setValue(int index) {
    if (options.empty()) return;
    value_ = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    caption->text = options[value_];
}

void Dropdown::choose(int index) {
    const int before = value_;
    setValue(index);
    close();
    // Compared after clamping: with three options, index 7 becomes 2, and nothing fires if 2 was
    // already shown.
    if (value_ != before) onValueChanged.emit(value_);
}

void Dropdown::close() {
    list->setActive(false);
}

void Dropdown::OnPointerClick(const Pointer&) {
    list->setActive(true);
    // Near the bottom of the screen it slides up over the field.
    RectTransform& rect = *list->get<RectTransform>();
    // Undoes the shift of an earlier opening before measuring. A lower edge at -40 then moves the
    // list up by 40.
    rect.setOffset({0, 0});
    const float overhang = std::min(rect.frame().area.min.y, 0.0f);
    rect.setScreenPosition(rect.screenPosition() - Vec2(0, overhang));
}

} // namespace tf
