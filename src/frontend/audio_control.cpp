/*
 * Steps the two stored volumes by one for each press. The labels are read back from the
 * preferences every frame, so the button methods need not refresh them.
 */
#include "frontend/audio_control.h"

#include "engine/ui/text.h"
#include "frontend/stored_settings.h"

namespace tf {

void AudioControl::start() {
    applyVolumes(game());
}

void AudioControl::lateUpdate(float) {
    sfx->text = std::to_string(stored::sfx.read(prefs()));
    volume->text = std::to_string(stored::volume.read(prefs()));
}

void AudioControl::SFXUp() {
    stepVolume(game(), stored::sfx, 1);
}

void AudioControl::SFXDown() {
    stepVolume(game(), stored::sfx, -1);
}

void AudioControl::VolumeUp() {
    stepVolume(game(), stored::volume, 1);
}

void AudioControl::VolumeDown() {
    stepVolume(game(), stored::volume, -1);
}

} // namespace tf
