#include "content/scenes/scenes.h"
#include "engine/scene/scene.h"

namespace tf {

void buildMainScene([[maybe_unused]] Scene& scene) {}

} // namespace tf
