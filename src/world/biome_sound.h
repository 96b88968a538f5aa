#pragma once

#include "engine/audio/audio_source.h"

namespace tf {

struct Biome;
class SpawnBackgrounds;

/// The sound of the place that a match's camera shows: the room that the effects ring in, and a quiet bed of
/// ambience under the music. Both follow the backdrop from biome to biome.
class BiomeSound final : public Component {
public:
    /// Of the ambience's loop, at the listener, like an effect's.
    static constexpr float ambienceLoudness = 0.2f;

    Ref<SpawnBackgrounds> backgrounds;
    Ref<AudioSource> audioSource;

private:
    void update(float dt) override;
    /// The menu's sounds are heard dry.
    void destroyed() override;

    const Biome* heard_ = nullptr;
};

} // namespace tf
