/*
 * Queues random clips on the audio clock, each to begin where the one before ends, while the
 * volume follows `SyncData` on every update.
 */
#include "frontend/music.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

constexpr double openingSilence = 2.0;
constexpr double lookAhead = 1.0;
constexpr float fullVolume = 100.0f;

} // namespace

void Music::start() {
    if (scene().first<Music>().get() != this) return object().destroy();
    object().keepAcrossLoads();
    nextEventTime = audio().now() + openingSilence;
    flip = random().range(0, static_cast<int>(clips.size()));
}

void Music::update(float) {
    audioSource->volume = shared<SyncData>().volume / fullVolume;
    // `doomed()` keeps a duplicate that `start()` has just destroyed from queuing a track.
    if (!object().doomed() && !clips.empty() && nextEventTime < audio().now() + lookAhead) scheduleNext();
}

void Music::scheduleNext() {
    audioSource->clip = clips[flip];
    audioSource->playScheduled(nextEventTime);
    // Counting from the planned start, not from now, keeps frame times out of the chain.
    nextEventTime += audio().length(clips[flip]);
    // Any other track, or the same if there is only one.
    const int count = static_cast<int>(clips.size());
    // With 4 clips and `flip` at 2, a step of 1, 2 or 3 gives 3, 0 or 1.
    flip = (flip + random().range(1, count)) % count;
}

} // namespace tf
