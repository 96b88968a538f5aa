#pragma once

#include "engine/scene/component.h"

#include <string>

namespace tf {

class Text;

/// Explains a free-for-all that ended as soon as it began: a player alone is the last one standing at once.
class LoneMatchNote final : public Component {
public:
    Ref<Text> text;
    std::string message;

private:
    void switchedOn() override;
};

} // namespace tf
