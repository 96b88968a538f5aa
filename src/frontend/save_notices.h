#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Tells the player in the shared message dialog what has happened to the saved progress and achievements:
/// a damaged file restored from its backup, another game on the same folder, saves that fail.
class SaveNotices final : public Component {
private:
    void update(float dt) override;
};

} // namespace tf
