#pragma once

#include "engine/scene/component.h"

namespace tf {

class Text;

/// Shows how many fighters this device's player has killed in this match.
class KillSync final : public Component {
public:
    Ref<Text> text;

private:
    void start() override;
    void update(float dt) override;
    void show();

    int kills = 0;
};

} // namespace tf
