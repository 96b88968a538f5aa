#include "relay/jet_state.h"

#include "engine/render/drawable.h"
#include "relay/player_setup.h"
#include "shared/names.h"

namespace tf {

void JetFlames::showFlames(bool burning) const {
    for (const auto& flame : {jetFlashL, jetFlashR})
        flame->material.setFloat(effectSwitch, burning ? 1.0f : 0.0f);
}

void SyncJetState::update(float) {
    jetState = parent->get<PlayerSetup>()->jetOn;
    showFlames(jetState);
}

} // namespace tf
