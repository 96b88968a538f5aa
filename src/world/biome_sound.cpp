/*
 * Compares the shown biome with the last one heard on each update, and switches the room and
 * restarts the ambience only when they differ. The volume is worked out anew each time, so a
 * changed effects setting takes hold while the loop plays.
 */
#include "world/biome_sound.h"

#include "engine/audio/audio.h"
#include "shared/sync_data.h"
#include "world/backgrounds.h"
#include "world/biome.h"

namespace tf {

void BiomeSound::update(float) {
    constexpr float nominalSetting = 50.0f;
    const Biome* biome = backgrounds ? backgrounds->shown() : nullptr;
    if (biome && biome != heard_) {
        heard_ = biome;
        audio().setRoom(biome->room);
        audioSource->clip = biome->ambience;
        audioSource->loop = true;
        audioSource->play();
    }
    // A setting of 50 gives a volume of 0.2, and 100 gives 0.4.
    audioSource->volume = heard_ ? shared<SyncData>().sfx / nominalSetting * ambienceLoudness : 0.0f;
}

void BiomeSound::destroyed() {
    if (heard_) audio().setRoom({});
}

} // namespace tf
