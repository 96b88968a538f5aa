#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/selectable.h"

#include <string>
#include <vector>

namespace tf {

class Text;

/// Shows one of several options, and all of them in a list when clicked.
class Dropdown final : public Selectable {
public:
    std::vector<std::string> options;
    /// Fires with the option's index when the player picks another one.
    Signal<int> onValueChanged;
    Ref<Text> caption;
    /// The pop-up, inactive while closed. Its entries call `choose`.
    Ref<GameObject> list;

    int value() const { return value_; }
    /// Shows that option, or the nearest that exists, and fires nothing.
    void setValue(int index);

    void choose(int index);
    void close();

    void OnPointerClick(const Pointer& pointer) override;

private:
    int value_ = 0;
};

} // namespace tf
