#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Lets a kinematic piece drop: at once when it is shot, a moment after it is stepped on.
class Fall final : public Component {
private:
    void contactBegan(const Contact& contact) override;
    void letGo();
};

} // namespace tf
