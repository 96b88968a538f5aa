#include "shared/listener.h"

#include "engine/scene/scene.h"
#include "shared/names.h"
#include "shared/sync_data.h"

namespace tf {

Ref<GameObject> findListener(const Scene& scene) {
    const Ref<GameObject> player = scene.find(objects::localPlayer);
    return player ? player : scene.find(objects::demoFighter);
}

float heardVolume(const Component& source, Loudness loudness) {
    constexpr float nominalSetting = 50.0f;
    const Ref<GameObject> listener = findListener(source.scene());
    if (!listener) return 0.0f;
    const float distance = glm::distance(source.object().position(), listener->position());
    const float nearness = glm::clamp(1.0f - loudness.falloff * distance / loudness.range, 0.0f, 1.0f);
    return source.shared<SyncData>().sfx / nominalSetting * loudness.factor * nearness;
}

} // namespace tf
