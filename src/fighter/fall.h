#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Lets a kinematic piece drop: at once when it is shot, after a warning when it is stepped on.
class Fall final : public Component {
private:
    void contactBegan(const Contact& contact) override;
    void giveWay();
    void letGo();

    bool givingWay_ = false;
};

} // namespace tf
