#include "shared/listener.h"

#include "engine/scene/scene.h"
#include "shared/names.h"
#include "shared/sync_data.h"

#include <cmath>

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

Heard heard(const Component& source, Loudness loudness) {
    // About the distance from the middle of the screen to its edge, where a sound is fully to one side.
    constexpr float sideDistance = 70.0f;
    const Ref<GameObject> listener = findListener(source.scene());
    if (!listener) return {0.0f};
    const float offset = source.object().position().x - listener->position().x;
    // The square root spreads the near sounds, since most of a fight happens within a few bodies of the
    // listener; a sound from one body away already leans to its side.
    const float side = std::sqrt(std::min(std::abs(offset) / sideDistance, 1.0f));
    return {heardVolume(source, loudness), std::copysign(side, offset)};
}

} // namespace tf
