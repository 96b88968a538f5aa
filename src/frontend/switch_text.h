#pragma once

#include "engine/ui/text.h"

namespace tf {

/// Names the mode that the action stick is in.
class SwitchText final : public Component {
public:
    Ref<Text> text;
    bool grappling = true;

    void ButtonClick() {
        grappling = !grappling;
        text->text = grappling ? "GRAPPLE" : "SHOOT";
    }
};

} // namespace tf
