#pragma once

#include "combat/harm.h"
#include "engine/scene/component.h"

#include <string_view>

namespace tf {

class Text;

/// Tells a defeated player what ended the run, from what last hurt their fighter on this device.
class DefeatCause final : public Component {
public:
    Ref<Text> text;

    /// Nothing known is taken for the bots' doing, since they are what a level sends against a player.
    static std::string_view messageFor(std::optional<DeathCause> cause);

private:
    void switchedOn() override;
};

} // namespace tf
