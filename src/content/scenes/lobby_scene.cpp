#include "content/scenes/scenes.h"
#include "engine/scene/scene.h"

namespace tf {

void buildLobbyScene([[maybe_unused]] Scene& scene) {}

} // namespace tf
