/*
 * Shows a jet as two flames and a looping sound, with SyncJetState reading the state from its
 * relay object's PlayerSetup each frame.
 */
#include "relay/jet_state.h"

#include "engine/audio/audio_source.h"
#include "engine/render/drawable.h"
#include "relay/player_setup.h"
#include "shared/listener.h"
#include "shared/names.h"

namespace tf {

void JetFlames::showFlames(bool burning) {
    constexpr Loudness jetLoudness{0.25f};
    for (const auto& flame : {jetFlashL, jetFlashR})
        flame->material.setFloat(effectSwitch, burning ? 1.0f : 0.0f);
    // The flames work without a sound.
    if (!roar) return;
    const Heard heard = tf::heard(*roar, jetLoudness);
    roar->volume = heard.volume;
    roar->pan = heard.pan;
    // Volume and pan follow every call, but the sound starts or stops only when the state changes;
    // otherwise play() would be called each frame.
    if (std::exchange(roaring_, burning) == burning) return;
    burning ? roar->play() : roar->stop();
}

void SyncJetState::update(float) {
    jetState = parent->get<PlayerSetup>()->jetOn;
    showFlames(jetState);
}

} // namespace tf
