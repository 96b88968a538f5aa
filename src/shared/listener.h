#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/game_object.h"

namespace tf {

/// How loud a sound effect is at its source, and how it fades with distance.
struct Loudness {
    float factor;
    float range = 200.0f;
    float falloff = 1.0f;
};

/// The fighter that this device hears with: the local player's, or else the menu's. Empty if there is none.
Ref<GameObject> findListener(const Scene& scene);

/// The volume at which the listener hears an effect that `source` makes; 0 without a listener.
float heardVolume(const Component& source, Loudness loudness);
/// That volume, with the effect placed left or right of the listener by where it happens.
Heard heard(const Component& source, Loudness loudness);

} // namespace tf
