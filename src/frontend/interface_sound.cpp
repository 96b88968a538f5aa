/*
 * Plays interface sounds at a volume scaled from the effects setting: 50 points give 50 * 0.006 =
 * 0.3. A camera that has no audio source is as silent as no camera.
 */
#include "frontend/interface_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "shared/names.h"
#include "shared/sync_data.h"

namespace tf {

void playInterfaceSound(const Component& source, std::string clip) {
    const Ref<GameObject> camera = source.scene().findTagged(tags::mainCamera);
    if (const Ref<AudioSource> speaker = camera ? camera->get<AudioSource>() : nullptr)
        speaker->playOneShot(AudioClip(std::move(clip)),
                             source.shared<SyncData>().sfx * interfaceVolumePerSfx);
}

} // namespace tf
