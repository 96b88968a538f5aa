#include "content/scenes/scenes.h"
#include "content/services.h"
#include "engine/scene/scene.h"

namespace tf {

void buildMainScene(Scene& scene) {
    addServices(scene);
}

} // namespace tf
