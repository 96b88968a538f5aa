#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace tf {

class PlayerManagement;
class Text;

/// Shows how many fighters are alive. It sits on the first child of the object "PlayersLeft".
class PlayersLeft final : public Component {
public:
    /// The host's player object, which keeps the count and binds itself here.
    Ref<PlayerManagement> playerManagement;
    Ref<Text> text;

private:
    void update(float dt) override;

    std::optional<int> players;
};

} // namespace tf
