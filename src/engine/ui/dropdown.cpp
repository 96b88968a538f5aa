#include "engine/ui/dropdown.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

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
    if (value_ != before) onValueChanged.emit(value_);
}

void Dropdown::close() {
    list->setActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    list->setActive(true);
}

} // namespace tf
